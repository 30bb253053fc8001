// A window onto a larger content node, moved by dragging, by the wheel or by the logic.
#pragma once

#include <functional>
#include <memory>

#include "host/scene/Node.h"

class ReViScrollViewFacade;
struct Touch;

enum class ScrollDirection { Vertical, Horizontal, Both };

// Its own content size is the view, to which all below it is clipped. What scrolls goes into container().
// The offset is the container's position: (0, 0) shows the bottom left, (0, view - content height) the top left.
class ScrollView final : public Node {
 public:
  explicit ScrollView(Scene& scene, Size viewSize = {}, ScrollDirection direction = ScrollDirection::Vertical);
  ~ScrollView() override;

  NodeKind kind() const override { return NodeKind::ScrollView; }

  Node& container() const { return *container_; }
  ScrollDirection direction() const { return direction_; }
  void setDirection(ScrollDirection direction) { direction_ = direction; }
  Size viewSize() const { return contentSize(); }
  // Keeps the content's distance from the top.
  void setViewSize(Size size);
  // The size of the container. Setting it leaves the offset alone.
  Size scrollSize() const { return container_->contentSize(); }
  void setScrollSize(Size size) { container_->setContentSize(size); }

  Point contentOffset() const { return container_->position(); }
  // Not clamped. Ends a glide or a timed scroll.
  void setContentOffset(Point offset);
  // Runs as an action of the container.
  void setContentOffsetInDuration(Point offset, float seconds);
  // Content smaller than the view rests at the top left.
  Point minContentOffset() const;
  Point maxContentOffset() const;
  Point clampOffset(Point offset) const;
  void scrollToTop();
  void scrollToBottom();
  // Scrolls no further than needed. The rectangle is in the container's space.
  void scrollToRect(const Rect& rect);
  void scrollToNode(const Node& descendant);

  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  // Whether a drag may pull the content past its ends, to spring back on release.
  void setBounceable(bool bounceable) { bounceable_ = bounceable; }
  bool isDragging() const { return drag_ == Drag::Moving; }
  // Called after every change of the offset.
  void setScrollHandler(std::function<void()> handler) { scrollHandler_ = std::move(handler); }

  // The recycled list in this view, or null. It is made by the first useFacade() and lives as long as the view.
  ReViScrollViewFacade* facade() const { return facade_.get(); }
  ReViScrollViewFacade& useFacade();

  void handleTouch(const Touch& touch);
  // A positive distance goes towards the top or the left. False when there is nothing to scroll.
  bool handleWheel(float distance);

 private:
  enum class Drag { None, Undecided, Moving };

  void advance(float seconds) override;
  bool isBusy() const override;
  void onLeaveScene() override;
  void moveContent(Point offset);
  void stopMoving();
  void dragTo(const Touch& touch);
  void release();
  Point alongDirection(Point distance) const;

  std::shared_ptr<Node> container_;
  std::unique_ptr<ReViScrollViewFacade> facade_;
  std::function<void()> scrollHandler_;
  ScrollDirection direction_;
  Drag drag_ = Drag::None;
  ActionId timedScroll_ = ActionId::None;
  Point draggedThisFrame_;
  Point velocity_;
  bool touchEnabled_ = true;
  bool bounceable_ = false;
};
