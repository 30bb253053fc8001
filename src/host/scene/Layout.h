// A tree of nodes built from a layout file, with its named nodes, its button events and its timelines.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/scene/Node.h"

class TimelinePlayer;
struct LayoutSpec;

// Made by Scene::createLayout; its anchor is (0, 0) unless the file says otherwise.
class Layout final : public Node {
 public:
  using FunctionHandler = std::function<void(std::string_view event, int tag)>;
  using AnimationDoneHandler = std::function<void(std::string_view timeline)>;

  // Every layout can run this one. Unless the file defines it, it only undoes the last timeline.
  static constexpr std::string_view kDefaultTimeline = "Default Timeline";

  Layout(Scene& scene, std::shared_ptr<const LayoutSpec> spec);
  ~Layout() override;

  NodeKind kind() const override { return NodeKind::Layout; }
  const std::string& layoutName() const;

  // Null when the layout has no such node (of that class). An embedded layout keeps its names to itself.
  Node* getVarNode(std::string_view name) const;
  template <class T>
  T* getVar(std::string_view name) const {
    return dynamic_cast<T*>(getVarNode(name));
  }
  void addVar(Node& node);

  // The tag is the button's, or that of the button's layout when the button has none. Without a handler, events
  // go on to the layout above.
  void registerFunctionHandler(FunctionHandler handler) { functionHandler_ = std::move(handler); }
  const FunctionHandler& functionHandler() const { return functionHandler_; }

  bool hasAnimation(std::string_view name) const;
  // Undoes and cancels the timeline that ran last; a cancelled one sends no done event. An unknown name is
  // reported as an error.
  void runAnimation(std::string_view name);
  // Empty when none runs.
  std::string_view runningAnimation() const;
  void setAnimationDoneHandler(AnimationDoneHandler handler) { animationDoneHandler_ = std::move(handler); }

 private:
  void advance(float seconds) override;
  bool isBusy() const override;

  std::shared_ptr<const LayoutSpec> spec_;
  std::map<std::string, NodeRef<Node>, std::less<>> vars_;
  std::unique_ptr<TimelinePlayer> player_;
  FunctionHandler functionHandler_;
  AnimationDoneHandler animationDoneHandler_;
};
