#include "host/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/Diagnostics.h"
#include "host/scene/Layout.h"
#include "host/scene/RunningAction.h"
#include "host/scene/Scene.h"

Node::Node(Scene& scene) : scene_(scene) {}

Node::~Node() {
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::addChild(std::shared_ptr<Node> child) {
  if (!child) throw std::invalid_argument("addChild: no node");
  if (child.get() == this || isDescendantOf(*child)) throw std::invalid_argument("addChild: a node can't hold itself");
  child->removeFromParent();
  Node& added = *child;
  insertChild(std::move(child));
  if (inScene_) added.enterScene();
}

void Node::addChild(std::shared_ptr<Node> child, int zOrder) {
  if (child) child->setZOrder(zOrder);
  addChild(std::move(child));
}

void Node::addChild(std::shared_ptr<Node> child, int zOrder, int tag) {
  if (child) child->setTag(tag);
  addChild(std::move(child), zOrder);
}

void Node::insertChild(std::shared_ptr<Node> child) {
  child->parent_ = this;
  const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_);
  children_.insert(place, std::move(child));
}

std::shared_ptr<Node> Node::extractChild(const Node& child) {
  // From the back, where removeAllChildren takes them.
  const auto found = std::find_if(children_.rbegin(), children_.rend(), [&](auto& own) { return own.get() == &child; });
  std::shared_ptr<Node> extracted = std::move(*found);
  children_.erase(std::next(found).base());
  extracted->parent_ = nullptr;
  return extracted;
}

Node* Node::getChildByTag(int tag) const {
  const auto found = std::ranges::find(children_, tag, &Node::tag_);
  return found == children_.end() ? nullptr : found->get();
}

void Node::removeFromParent() {
  if (!parent_) return;
  scene_.removed_.push_back(parent_->extractChild(*this));
  leaveScene();
}

void Node::removeChildByTag(int tag) {
  if (Node* child = getChildByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
  while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  if (Node* parent = parent_) parent->insertChild(parent->extractChild(*this));
}

void Node::enterScene() {
  inScene_ = true;
  if (needsTicks()) wake();
  for (const auto& child : children_) child->enterScene();
}

void Node::leaveScene() {
  inScene_ = false;
  stopAllActions();
  onLeaveScene();
  for (const auto& child : children_) child->leaveScene();
}

bool Node::isDescendantOf(const Node& ancestor) const {
  for (const Node* node = parent_; node; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

Layout* Node::owningLayout() const {
  for (Node* node = parent_; node; node = node->parent_) {
    if (node->kind() == NodeKind::Layout) return static_cast<Layout*>(node);
  }
  return nullptr;
}

Transform Node::localTransform() const {
  const float scaleX = scaleX_ * pose_.scale;
  const float scaleY = scaleY_ * pose_.scale;
  Transform transform{.a = scaleX, .d = scaleY};
  if (const float degrees = rotation_ + pose_.rotation; degrees != 0) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    transform = {cosine * scaleX, -sine * scaleX, sine * scaleY, cosine * scaleY};
  }
  const Point origin =
      position_ + pose_.offset - transform.apply(Point{anchor_.x * size_.width, anchor_.y * size_.height});
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

Transform Node::worldTransform() const {
  return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Point Node::convertToWorldSpace(Point point) const { return worldTransform().apply(point); }

Point Node::convertToNodeSpace(Point worldPoint) const {
  const auto inverse = worldTransform().inverse();
  return inverse ? inverse->apply(worldPoint) : Point{};
}

Rect Node::boundingBox() const { return localTransform().apply(Rect{0, 0, size_.width, size_.height}); }

Rect Node::worldBounds() const { return worldTransform().apply(Rect{0, 0, size_.width, size_.height}); }

Rect Node::visibleBounds() const {
  Rect bounds = worldBounds().intersection(scene_.root().worldBounds());
  for (const Node* node = parent_; node; node = node->parent_) {
    if (node->kind() == NodeKind::ScrollView) bounds = bounds.intersection(node->worldBounds());
  }
  return bounds;
}

bool Node::containsWorldPoint(Point worldPoint) const {
  const Rect own{0, 0, size_.width, size_.height};
  const auto inverse = worldTransform().inverse();
  return inverse && !own.isEmpty() && own.contains(inverse->apply(worldPoint));
}

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

ActionId Node::runAction(Action action) {
  const ActionId id{++scene_.lastActionId_};
  actions_.push_back(std::make_shared<RunningAction>(id, std::move(action)));
  wake();
  return id;
}

// Stopping only marks an action, which may be the one that is running; tick() drops it.
void Node::stopAction(ActionId id) {
  for (const auto& action : actions_) {
    if (action->id() == id) action->stop();
  }
}

void Node::stopAllActions() {
  for (const auto& action : actions_) action->stop();
}

bool Node::hasActions() const { return !std::ranges::all_of(actions_, &RunningAction::isOver); }

void Node::wake() {
  if (awake_ || !inScene_) return;
  awake_ = true;
  scene_.awake_.push_back(weak_from_this());
}

bool Node::needsTicks() const { return inScene_ && (!actions_.empty() || isBusy()); }

void Node::tick(float seconds) {
  // Actions that a callback adds start with the next frame.
  for (size_t i = 0, count = actions_.size(); i < count; ++i) {
    RunningAction& action = *actions_[i];
    if (!scene_.diagnostics().protect("action", [&] { action.advance(*this, seconds); })) action.stop();
  }
  std::erase_if(actions_, [](const auto& action) { return action->isOver(); });
  if (inScene_ && isBusy()) advance(seconds);
}
