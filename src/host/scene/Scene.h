// The node tree with its clock, its touch input and the layouts that it can build.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/Node.h"

class Diagnostics;
class LayoutLibrary;
class MenuItemImage;
class TextMetrics;
class TouchDispatcher;

class Scene {
 public:
  using Translate = std::function<std::string(std::string_view key)>;

  Scene(Diagnostics& diagnostics, const TextMetrics& metrics, std::filesystem::path layoutsDir, Size windowSize,
        Translate translate);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Node& root() const { return *root_; }
  Size windowSize() const { return root_->contentSize(); }
  Diagnostics& diagnostics() const { return diagnostics_; }
  const TextMetrics& textMetrics() const { return metrics_; }
  // Looks up a text that starts with "@"; any other stays as it is.
  std::string translate(std::string_view text) const;

  // make<Label>("text", 24.f): the arguments are the constructor's after the scene.
  template <class T, class... Args>
  std::shared_ptr<T> make(Args&&... args) {
    return std::make_shared<T>(*this, std::forward<Args>(args)...);
  }

  // These throw std::runtime_error for a missing layout, and for a broken one with its file and line.
  std::shared_ptr<Layout> createLayout(std::string_view name);
  // Lays it out at this size, whatever size it names.
  std::shared_ptr<Layout> createLayout(std::string_view name, Size size);
  // The size that a layout asks for, given the room that stands for its missing sides and its percentages.
  Size layoutSize(std::string_view name, Size room);
  bool hasLayout(std::string_view name) const;
  std::vector<std::string> layoutNames() const;

  // Advances actions, timelines and gliding lists. Idle nodes cost nothing.
  void update(float seconds);
  // Lets the nodes die that were removed during the frame.
  void endFrame();

  // One finger, in world space.
  void touchBegan(Point point);
  void touchMoved(Point point);
  void touchEnded(Point point);
  void touchCancelled(Point point);
  // The wheel, in pixels; a positive distance goes towards the top of a list.
  void scroll(Point point, float distance);
  // The button that a tap here would press, or null.
  MenuItemImage* buttonAt(Point point) const;
  bool wouldTapReach(Point point, const MenuItemImage& button) const { return buttonAt(point) == &button; }

  // Blocks all touches. Not counted: one hide ends any number of shows.
  void showNoTouch() { touchBlocked_ = true; }
  void hideNoTouch() { touchBlocked_ = false; }
  bool isTouchBlocked() const { return touchBlocked_; }

  // Hears every press, before the layout's handler does.
  std::function<void(std::string_view layoutName, std::string_view event, int tag)> onButtonPressed;

 private:
  friend class Node;

  Diagnostics& diagnostics_;
  const TextMetrics& metrics_;
  Translate translate_;
  std::unique_ptr<LayoutLibrary> library_;
  std::unique_ptr<TouchDispatcher> touches_;
  std::vector<std::weak_ptr<Node>> awake_;
  std::vector<std::shared_ptr<Node>> removed_;
  std::uint64_t lastActionId_ = 0;
  bool touchBlocked_ = false;
  std::shared_ptr<Node> root_;
};
