// A loaded layout as the logic sees it: nodes set by name, buttons heard by event. Pages and list rows are views.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/Node.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/Handler.h"

class Layout;
class ListView;

// Something that a view owns and that ends with it, such as a list, a pager or a countdown.
class Attachment {
 public:
  virtual ~Attachment() = default;
  // Once a frame while the page is entered, before its `onExecute`.
  virtual void update() {}
};

template <class Value>
struct NodeValue {
  std::string_view name;
  Value value;
};

template <class Value>
using NodeValues = std::initializer_list<NodeValue<Value>>;

class View {
 public:
  // The view of a sub-layout. The layout keeps it alive and gives it its events.
  static std::shared_ptr<View> of(Game& game, Layout& layout);

  explicit View(Game& game);
  View(const View&) = delete;
  View& operator=(const View&) = delete;
  virtual ~View();

  Game& game() const { return game_; }
  bool isLoaded() const;
  // Throws while no layout is loaded.
  Layout& layout() const;

  // The language text of an "@" key with its slots filled.
  template <class... Values>
  std::string text(std::string_view key, const Values&... values) const {
    return common::getLanguageString(game_, key, values...);
  }

  // A setter reports a name that the layout lacks and goes on. Ask `has` first where a node is optional.

  bool has(std::string_view name) const { return findNode(name) != nullptr; }
  // A label's plain text.
  void setText(std::string_view name, const Text& text);
  void setText(NodeValues<Text> texts);
  // A rich-text label's markup. What another player wrote passes `common::checkStringLegal` first.
  void setRichText(std::string_view name, std::string_view markup);
  void setColor(std::string_view name, Color color);
  void setColor(NodeValues<Color> colors);
  // A sprite's texture or a button's normal image; "" shows none.
  void setImage(std::string_view name, std::string_view path);
  void setImage(NodeValues<std::string_view> paths);
  void setVisible(std::string_view name, bool visible);
  void setVisible(NodeValues<bool> flags);
  void setEnabled(std::string_view name, bool enabled);
  void setEnabled(NodeValues<bool> flags);
  void setSelected(std::string_view name, bool selected);
  void setSelected(NodeValues<bool> flags);
  void setScale(std::string_view name, float scale);
  // Scales a bar in x; the fraction is kept within 0 and 1.
  void setProgress(std::string_view name, double fraction);
  void runAnimation(std::string_view timeline);

  Node* findNode(std::string_view name) const;
  // The node, for what the setters don't cover; throws when the layout has none of that name and kind.
  template <class Kind = Node>
  Kind& node(std::string_view name) const {
    auto* found = dynamic_cast<Kind*>(findNode(name));
    if (!found) throwMissing(name);
    return *found;
  }

  // A handler is a member function or a lambda, and may leave out the event's arguments.
  // A later one for the same event replaces the earlier.

  // A button's event.
  template <class Handler>
  void on(std::string_view event, Handler handler) {
    setButtonHandler(event, handler::bind<>(this, std::move(handler)));
  }

  // A family of buttons: "onFeet" hears "onFeet03" as 3.
  template <class Handler>
  void onNumbered(std::string_view stem, Handler handler) {
    setNumberedHandler(stem, handler::bind<int>(this, std::move(handler)));
  }

  // The end of a timeline.
  template <class Handler>
  void onAnimationDone(std::string_view timeline, Handler handler) {
    setAnimationHandler(timeline, handler::bind<>(this, std::move(handler)));
  }

  // The list in that scroll view.
  ListView& list(std::string_view scrollViewName);
  // The view of a sub-layout in the named node. Asked for the layout that it holds, the node keeps it.
  View& embed(std::string_view nodeName, std::string_view layoutName);
  // Empties a node that `embed` has filled.
  void removeEmbedded(std::string_view nodeName);

  // The attachment under `key`, made on first use as `Kind(view, arguments...)`.
  template <class Kind, class... Args>
  Kind& attach(std::string_view key, Args&&... arguments) {
    if (auto* existing = attached<Kind>(key)) return *existing;
    auto* made = new Kind(*this, std::forward<Args>(arguments)...);
    adopt(key, made);
    return *made;
  }

  template <class Kind>
  Kind* attached(std::string_view key) const {
    return dynamic_cast<Kind*>(findAttachment(key, typeid(Kind)));
  }

  // Ends every attachment under `key`. One may do this to itself from its own `update`.
  void detach(std::string_view key);
  // For the owner of a sub-layout's view: passes the frame on to its attachments.
  void updateAttachments();
  bool hasAttachments() const { return !attachments_.empty(); }
  void releaseAttachments();

 protected:
  // Takes the layout's events; null lets go of it.
  void setLayout(Layout* layout);
  // Makes the layout the owner of `view`.
  static void handTo(Layout& layout, const std::shared_ptr<View>& view);
  void forgetHandlers();

  virtual void dispatchButton(std::string_view event);
  virtual void dispatchAnimationDone(std::string_view timeline);
  bool hearsAnimations() const { return !animations_.empty(); }

 private:
  template <class Signature>
  using Handlers = std::map<std::string, std::function<Signature>, std::less<>>;

  struct Owned {
    std::string key;
    std::shared_ptr<Attachment> attachment;
  };

  template <class Kind>
  Kind* nodeToSet(std::string_view name) const;
  [[noreturn]] void throwMissing(std::string_view name) const;
  void setButtonHandler(std::string_view event, std::function<void()> handler);
  void setNumberedHandler(std::string_view stem, std::function<void(int)> handler);
  void setAnimationHandler(std::string_view timeline, std::function<void()> handler);
  void adopt(std::string_view key, Attachment* attachment);
  Attachment* findAttachment(std::string_view key, const std::type_info& type) const;

  Game& game_;
  NodeRef<Layout> layout_;
  Handlers<void()> buttons_;
  Handlers<void(int)> numberedButtons_;
  Handlers<void()> animations_;
  std::vector<Owned> attachments_;
};
