/*
 * Connects a layout's named nodes and events to code. Setters look their node up by name, and
 * events from the layout go to `dispatchButton` or `dispatchAnimationDone`, which search the
 * handlers bound so far. Lists and embedded sub-layouts are attachments, held under a string key
 * and given the frame by their owner. Setting a node before `setLayout` has supplied a layout
 * throws.
 */
#include "runtime/View.h"

#include "host/Diagnostics.h"
#include "host/Log.h"
#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Label.h"
#include "host/scene/Layout.h"
#include "host/scene/MenuItemImage.h"
#include "host/scene/Scene.h"
#include "host/scene/Sprite.h"
#include "runtime/ListView.h"

namespace {

// A sub-layout that fills a node of its owner, as far as it names no size of its own.
class Embedded final : public Attachment {
 public:
  // A node without a width or a height creates the sub-layout with no size passed. In a room of
  // 200 by 100, an anchor of 0.5, 0.5 puts the layout at 100, 50.
  Embedded(View& owner, std::string_view nodeName, std::string_view layoutName) {
    Node& place = owner.node(nodeName);
    Scene& scene = place.scene();
    const Size room = place.contentSize();
    const auto layout = room.width > 0 && room.height > 0
                            ? scene.createLayout(layoutName, scene.layoutSize(layoutName, room))
                            : scene.createLayout(layoutName);
    // A layout anchored at its centre lies at the node's centre, one anchored at a corner in that corner.
    layout->setPosition({room.width * layout->anchorPoint().x, room.height * layout->anchorPoint().y});
    place.addChild(layout);
    layout_ = layout;
    view_ = View::of(owner.game(), *layout);
  }

  // Attachments end first, while the sub-layout is still in place. The layout may already have
  // gone with its parent node, hence the check.
  ~Embedded() override {
    view_->releaseAttachments();
    if (layout_) layout_->removeFromParent();
  }

  // A layout that has been taken out of its parent no longer counts, so `embed` builds a new one.
  bool shows(std::string_view layoutName) const {
    return layout_ && layout_->parent() && layout_->layoutName() == layoutName;
  }
  View& view() const { return *view_; }
  void update() override { view_->updateAttachments(); }

 private:
  NodeRef<Layout> layout_;
  std::shared_ptr<View> view_;
};

}  // namespace

std::shared_ptr<View> View::of(Game& game, Layout& layout) {
  auto view = std::make_shared<View>(game);
  handTo(layout, view);
  return view;
}

View::View(Game& game) : game_(game) {}

View::~View() = default;

// `setLayout` comes first because it registers a handler with a bare `this`. The second
// registration replaces that with one that holds `view`, and so the layout keeps the view alive.
// In the reverse order the layout would own nothing.
void View::handTo(Layout& layout, const std::shared_ptr<View>& view) {
  view->setLayout(&layout);
  layout.registerFunctionHandler([view](std::string_view event, int) { view->dispatchButton(event); });
}

// The former layout's callbacks hold a bare `this`, so they are replaced before the view lets go.
// Otherwise a late event would still reach a view that has moved on.
void View::setLayout(Layout* layout) {
  if (Layout* former = layout_.get()) {
    former->registerFunctionHandler([](std::string_view, int) {});
    former->setAnimationDoneHandler({});
  }
  layout_ = layout;
  if (!layout) return;
  layout->registerFunctionHandler([this](std::string_view event, int) { dispatchButton(event); });
  layout->setAnimationDoneHandler([this](std::string_view timeline) { dispatchAnimationDone(timeline); });
}

bool View::isLoaded() const { return static_cast<bool>(layout_); }

Layout& View::layout() const {
  if (!layout_) throw std::logic_error("no layout is loaded");
  return *layout_;
}

Node* View::findNode(std::string_view name) const { return layout_ ? layout_->getVarNode(name) : nullptr; }

void View::throwMissing(std::string_view name) const {
  throw std::runtime_error(fmt::format("the layout {} has no node {} of that kind", layout().layoutName(), name));
}

// Null means that the node is missing or of another kind, which has been reported by then, so one
// bad name doesn't stop the rest of a drawing. A view without a layout throws instead.
template <class Kind>
Kind* View::nodeToSet(std::string_view name) const {
  auto* found = dynamic_cast<Kind*>(layout().getVarNode(name));
  if (!found) game_.reportError(fmt::format("the layout {} has no node {} of that kind", layout_->layoutName(), name));
  return found;
}

void View::setText(std::string_view name, const Text& text) {
  if (auto* label = nodeToSet<Label>(name)) label->setString(text.str());
}

void View::setRichText(std::string_view name, std::string_view markup) {
  if (auto* label = nodeToSet<HostHTMLLabel>(name)) label->setString(std::string(markup));
}

void View::setColor(std::string_view name, Color color) {
  if (auto* target = nodeToSet<Node>(name)) target->setColor(color);
}

// The button is tried through `findNode`, which stays silent, so an error is reported only if the
// node is no sprite either.
void View::setImage(std::string_view name, std::string_view path) {
  if (auto* button = dynamic_cast<MenuItemImage*>(findNode(name))) return button->setNormalImage(std::string(path));
  if (auto* sprite = nodeToSet<Sprite>(name)) sprite->setTexture(std::string(path));
}

void View::setVisible(std::string_view name, bool visible) {
  if (auto* target = nodeToSet<Node>(name)) target->setVisible(visible);
}

void View::setEnabled(std::string_view name, bool enabled) {
  if (auto* button = nodeToSet<MenuItemImage>(name)) button->setEnabled(enabled);
}

void View::setSelected(std::string_view name, bool selected) {
  if (auto* button = nodeToSet<MenuItemImage>(name)) button->setSelected(selected);
}

void View::setScale(std::string_view name, float scale) {
  if (auto* target = nodeToSet<Node>(name)) target->setScale(scale);
}

// A fraction of 1.7 gives 1 and -0.2 gives 0. A NaN fails the comparison and gives 0 too.
void View::setProgress(std::string_view name, double fraction) {
  if (auto* bar = nodeToSet<Node>(name)) bar->setScaleX(fraction > 0 ? static_cast<float>(std::min(fraction, 1.0)) : 0);
}

void View::setText(NodeValues<Text> texts) {
  for (const auto& [name, value] : texts) setText(name, value);
}

void View::setColor(NodeValues<Color> colors) {
  for (const auto& [name, value] : colors) setColor(name, value);
}

void View::setImage(NodeValues<std::string_view> paths) {
  for (const auto& [name, value] : paths) setImage(name, value);
}

void View::setVisible(NodeValues<bool> flags) {
  for (const auto& [name, value] : flags) setVisible(name, value);
}

void View::setEnabled(NodeValues<bool> flags) {
  for (const auto& [name, value] : flags) setEnabled(name, value);
}

void View::setSelected(NodeValues<bool> flags) {
  for (const auto& [name, value] : flags) setSelected(name, value);
}

void View::runAnimation(std::string_view timeline) { layout().runAnimation(timeline); }

void View::setButtonHandler(std::string_view event, std::function<void()> handler) {
  buttons_.insert_or_assign(std::string(event), std::move(handler));
}

void View::setNumberedHandler(std::string_view stem, std::function<void(int)> handler) {
  numberedButtons_.insert_or_assign(std::string(stem), std::move(handler));
}

void View::setAnimationHandler(std::string_view timeline, std::function<void()> handler) {
  animations_.insert_or_assign(std::string(timeline), std::move(handler));
}

void View::forgetHandlers() {
  buttons_.clear();
  numberedButtons_.clear();
  animations_.clear();
}

// Each handler is called as a copy: it may replace itself, as when a row's button rebinds the list.

void View::dispatchButton(std::string_view event) {
  // An exact name wins over a family, so one numbered button can have a handler of its own.
  if (const auto found = buttons_.find(event); found != buttons_.end()) return std::function(found->second)();

  // In "onFeet03" the last non-digit is at index 5, so the stem is the first 6 characters and "03"
  // is the number. For a name of digits alone, npos + 1 wraps to 0 and the stem is empty.
  const size_t stemSize = event.find_last_not_of("0123456789") + 1;
  const auto family = numberedButtons_.find(event.substr(0, stemSize));
  const auto number = common::stringToInt(event.substr(stemSize));
  if (family != numberedButtons_.end() && number) return std::function(family->second)(static_cast<int>(*number));

  game_.reportError(fmt::format("error===>unExpected event Name : {}->{}", layout().layoutName(), event));
}

// A timeline without a handler is ignored, whereas a button without one is reported.
void View::dispatchAnimationDone(std::string_view timeline) {
  if (const auto found = animations_.find(timeline); found != animations_.end()) std::function(found->second)();
}

ListView& View::list(std::string_view scrollViewName) { return attach<ListView>(scrollViewName, scrollViewName); }

View& View::embed(std::string_view nodeName, std::string_view layoutName) {
  // A different layout in the node is removed first, or `attach` would find it under the same key
  // and return it.
  if (const auto* held = attached<Embedded>(nodeName); held && !held->shows(layoutName)) removeEmbedded(nodeName);
  return attach<Embedded>(nodeName, nodeName, layoutName).view();
}

void View::removeEmbedded(std::string_view nodeName) { detach(nodeName); }

// Takes ownership of the raw pointer. It runs after the attachment's constructor, so whatever that
// constructor attaches to this view stands earlier in the list and is released later.
void View::adopt(std::string_view key, Attachment* attachment) {
  attachments_.push_back({std::string(key), std::shared_ptr<Attachment>(attachment)});
}

// The type must match exactly. So a list and a sub-layout can share a key, and asking for a base
// class doesn't find a derived one.
Attachment* View::findAttachment(std::string_view key, const std::type_info& type) const {
  for (const auto& [ownedKey, attachment] : attachments_) {
    const Attachment& owned = *attachment;
    if (ownedKey == key && typeid(owned) == type) return attachment.get();
  }
  return nullptr;
}

void View::detach(std::string_view key) {
  // They end only once the list is whole again: an attachment's end may look at the others.
  const std::vector<Owned> before = attachments_;
  // The key is copied because the caller's may point into an entry's own string, which the erasure
  // moves or destroys.
  std::erase_if(attachments_, [key = std::string(key)](const Owned& owned) { return owned.key == key; });
}

void View::updateAttachments() {
  // Goes by index and reads the size anew each time, since an update may attach or detach and so
  // invalidate iterators.
  for (size_t i = 0; i < attachments_.size(); ++i) {
    // This share keeps the attachment alive if it detaches itself during its update.
    const std::shared_ptr<Attachment> attachment = attachments_[i].attachment;
    attachment->update();
  }
}

void View::releaseAttachments() {
  // Goes from the newest to the oldest. Each one leaves the list before it is destroyed at the end
  // of the pass, so its destructor finds only those that remain.
  while (!attachments_.empty()) {
    const Owned last = std::move(attachments_.back());
    attachments_.pop_back();
  }
}
