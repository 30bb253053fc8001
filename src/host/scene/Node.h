// The base of everything on screen: a box in a tree, with a place, a look and running actions.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/scene/Action.h"
#include "host/scene/Geometry.h"

class Layout;
class RunningAction;
class Scene;

enum class NodeKind {
  Node,
  Label,
  Sprite,
  Scale9Sprite,
  MenuItemImage,
  ScrollView,
  TouchLayer,
  HTMLLabel,
  Skeleton,
  Layout
};

// What a timeline lays over a node's own properties, so that timelines and page code never undo each other.
struct Pose {
  Point offset;
  float scale = 1;
  float rotation = 0;
  float opacity = 1;
};

// Made by Scene::make. A parent owns its children; a removed node lives until the end of the frame, so a
// callback may remove the node that called it. A node's own space has its origin at its lower left corner.
class Node : public std::enable_shared_from_this<Node> {
 public:
  static constexpr int kNoTag = -1;

  explicit Node(Scene& scene);
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  virtual NodeKind kind() const { return NodeKind::Node; }
  Scene& scene() const { return scene_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // The tree.
  Node* parent() const { return parent_; }
  // In draw order: by z-order, then by age. All of them are drawn over their parent.
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  // Takes the child from its former parent, if it has one.
  void addChild(std::shared_ptr<Node> child);
  void addChild(std::shared_ptr<Node> child, int zOrder);
  void addChild(std::shared_ptr<Node> child, int zOrder, int tag);
  Node* getChildByTag(int tag) const;
  // Removal stops the actions of the node and of all below it; their timelines pause.
  void removeFromParent();
  void removeChildByTag(int tag);
  void removeAllChildren();
  int zOrder() const { return zOrder_; }
  // Also puts the node over the siblings of the same order.
  void setZOrder(int zOrder);
  bool isInScene() const { return inScene_; }
  bool isDescendantOf(const Node& ancestor) const;
  // The nearest layout above this node.
  Layout* owningLayout() const;

  // Place and size. The position is where the anchor ((0, 0) to (1, 1)) lies in the parent's space.
  Point position() const { return position_; }
  void setPosition(Point position) { position_ = position; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }
  Point anchorPoint() const { return anchor_; }
  void setAnchorPoint(Point anchor) { anchor_ = anchor; }
  Size contentSize() const { return size_; }
  void setContentSize(Size size) { size_ = size; }
  // The room set aside for the node. It differs from the content size only for texts.
  virtual Size boxSize() const { return size_; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setScale(float scale) { scaleX_ = scaleY_ = scale; }
  void setScaleX(float scale) { scaleX_ = scale; }
  void setScaleY(float scale) { scaleY_ = scale; }
  // Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  const Pose& pose() const { return pose_; }
  void setPose(const Pose& pose) { pose_ = pose; }

  // Spaces. These count the pose.
  Transform localTransform() const;
  Transform worldTransform() const;
  Point convertToWorldSpace(Point point) const;
  Point convertToNodeSpace(Point worldPoint) const;
  // In the parent's space.
  Rect boundingBox() const;
  Rect worldBounds() const;
  // The part of the world bounds that the window and the scroll views above leave in sight.
  Rect visibleBounds() const;
  bool containsWorldPoint(Point worldPoint) const;

  // Look.
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // Visible, and so are all its ancestors.
  bool isShown() const;
  // A label's text colour, an image's tint. Children don't inherit it.
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  // 0 to 1, the pose counted. Children are drawn with the product of their ancestors' opacities.
  float opacity() const { return opacity_ * pose_.opacity; }
  void setOpacity(float opacity) { opacity_ = opacity; }

  // Actions advance while the node is in the scene, shown or not.
  ActionId runAction(Action action);
  void stopAction(ActionId id);
  void stopAllActions();
  bool hasActions() const;

 protected:
  // Asks for `advance` calls, which go on for as long as there are actions or `isBusy` holds.
  void wake();
  virtual void advance(float /*seconds*/) {}
  virtual bool isBusy() const { return false; }
  virtual void onLeaveScene() {}

 private:
  friend class Action;
  friend class Scene;

  void insertChild(std::shared_ptr<Node> child);
  std::shared_ptr<Node> extractChild(const Node& child);
  void enterScene();
  void leaveScene();
  void tick(float seconds);
  bool needsTicks() const;

  Scene& scene_;
  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  std::vector<std::shared_ptr<RunningAction>> actions_;
  std::string name_;
  Point position_;
  Point anchor_;
  Size size_;
  Pose pose_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  float opacity_ = 1;
  int tag_ = kNoTag;
  int zOrder_ = 0;
  Color color_;
  bool visible_ = true;
  bool inScene_ = false;
  bool awake_ = false;
};

// A remembered node: empty once the node has died.
template <class T = Node>
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(T* node) : node_(node), life_(node ? node->weak_from_this() : std::weak_ptr<const Node>()) {}
  NodeRef(T& node) : NodeRef(&node) {}
  template <class Derived>
  NodeRef(const std::shared_ptr<Derived>& node) : node_(node.get()), life_(node) {}

  T* get() const { return life_.expired() ? nullptr : node_; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (life_.expired()) throw std::logic_error("the node no longer exists");
    return *node_;
  }
  void reset() { life_.reset(); }

 private:
  T* node_ = nullptr;
  std::weak_ptr<const Node> life_;
};
