/*
 * Moves a container beneath a fixed view. Touches go from handleTouch() to dragTo() and release(),
 * while advance() measures the drag's velocity and lets the content glide on after it. All of
 * these, and the calls from the logic, shift the content through moveContent(), which updates the
 * facade and tells the handler. stopMoving() ends a glide or a timed scroll before something else
 * takes over.
 */
#include "host/scene/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/Diagnostics.h"
#include "host/scene/ReViScrollViewFacade.h"
#include "host/scene/Scene.h"
#include "host/scene/TouchDispatcher.h"

namespace {

constexpr float kGlideDecay = 4;     // per second
constexpr float kSlowestGlide = 30;  // pixels per second
constexpr float kPullResistance = 0.4f;
constexpr float kSpringBackSeconds = 0.2f;

float lengthOf(Point vector) { return std::hypot(vector.x, vector.y); }

}  // namespace

ScrollView::ScrollView(Scene& scene, Size viewSize, ScrollDirection direction)
    : Node(scene), container_(scene.make<Node>()), direction_(direction) {
  setContentSize(viewSize);
  container_->setContentSize(viewSize);
  addChild(container_);
}

ScrollView::~ScrollView() = default;

ReViScrollViewFacade& ScrollView::useFacade() {
  if (!facade_) facade_ = std::make_unique<ReViScrollViewFacade>(*this);
  return *facade_;
}

void ScrollView::setViewSize(Size size) {
  // The offset counts from the bottom, so it grows with the view. With content 1000 high, a view
  // going from 400 to 500 turns the top offset of -600 into -500.
  const float growth = size.height - viewSize().height;
  setContentSize(size);
  setContentOffset(clampOffset(contentOffset() + Point{0, growth}));
}

// Only x is capped at 0. Content 300 high in a view of 400 gets 100 as both least and greatest y,
// which holds it at the top; content 1000 high ranges from -600 to 0.
Point ScrollView::minContentOffset() const {
  return {std::min(0.f, viewSize().width - scrollSize().width), viewSize().height - scrollSize().height};
}

Point ScrollView::maxContentOffset() const { return {0, std::max(0.f, minContentOffset().y)}; }

Point ScrollView::clampOffset(Point offset) const {
  const Point least = minContentOffset();
  const Point most = maxContentOffset();
  return {std::clamp(offset.x, least.x, most.x), std::clamp(offset.y, least.y, most.y)};
}

void ScrollView::setContentOffset(Point offset) {
  stopMoving();
  moveContent(offset);
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
  stopMoving();
  const auto begin = [view = NodeRef<ScrollView>(this), offset](Node& container) {
    return [view, from = container.position(), offset](float t) {
      // Not setContentOffset(), which would stop the very action that is running.
      view->moveContent({std::lerp(from.x, offset.x, t), std::lerp(from.y, offset.y, t)});
    };
  };
  timedScroll_ = container_->runAction(Action::ease(Ease::Out, Action::tween(seconds, begin)));
}

void ScrollView::scrollToTop() { setContentOffset({0, minContentOffset().y}); }

void ScrollView::scrollToBottom() { setContentOffset({0, maxContentOffset().y}); }

void ScrollView::scrollToRect(const Rect& rect) {
  // Of a rectangle larger than the view, the top left shows.
  Point offset = contentOffset();
  offset.x = std::max(std::min(offset.x, viewSize().width - rect.right()), -rect.x);
  // The top edge is applied last, so it wins. In a view 400 high at offset 0, a rectangle from 700
  // to 750 gives min(0, 400 - 750) = -350.
  offset.y = std::min(std::max(offset.y, -rect.y), viewSize().height - rect.top());
  setContentOffset(clampOffset(offset));
}

void ScrollView::scrollToNode(const Node& descendant) {
  // A container scaled to 0 has no inverse; then nothing scrolls.
  if (const auto toContent = container_->worldTransform().inverse()) {
    scrollToRect(toContent->apply(descendant.worldBounds()));
  }
}

void ScrollView::moveContent(Point offset) {
  const bool moved = offset != contentOffset();
  container_->setPosition(offset);
  // Runs even for an unchanged offset, and before the handler, which so finds the views up to
  // date.
  if (facade_) facade_->updateViews();
  // A copy, since the handler may replace itself.
  if (const auto handler = scrollHandler_; moved && handler) scene().diagnostics().protect("scroll", handler);
}

void ScrollView::stopMoving() {
  velocity_ = {};
  container_->stopAction(std::exchange(timedScroll_, ActionId::None));
}

Point ScrollView::alongDirection(Point distance) const {
  return {direction_ == ScrollDirection::Vertical ? 0 : distance.x,
          direction_ == ScrollDirection::Horizontal ? 0 : distance.y};
}

void ScrollView::handleTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    // A finger halts a glide at once; a timed scroll runs on until the touch becomes a drag.
    velocity_ = draggedThisFrame_ = {};
    drag_ = Drag::Undecided;
  } else if (touch.phase == TouchPhase::Moved && touchEnabled_) {
    dragTo(touch);
  } else {
    // Also reached by a move after touch was disabled, so a drag under way ends and can spring
    // back.
    release();
  }
}

void ScrollView::dragTo(const Touch& touch) {
  if (drag_ == Drag::None) return;
  // An undecided drag is measured from its start, so its first step makes up for the slop.
  const Point from = drag_ == Drag::Undecided ? touch.startLocation : touch.previousLocation;
  const Point distance = convertToNodeSpace(touch.location) - convertToNodeSpace(from);
  // In a vertical list a distance of (3, 12) splits into 12 along and 3 across, and the drag is
  // taken; (12, 3) is left alone until the next touch begins.
  const Point step = alongDirection(distance);
  if (drag_ == Drag::Undecided) {
    if (lengthOf(touch.location - from) <= kTapSlop) return;
    // A drag across the direction belongs to a list inside or around this one.
    drag_ = lengthOf(step) >= lengthOf(distance - step) ? Drag::Moving : Drag::None;
    if (drag_ == Drag::None) return;
    stopMoving();
    wake();
  }
  draggedThisFrame_ = draggedThisFrame_ + step;
  const Point wanted = contentOffset() + step;
  // Clamped along the direction only, so an offset out of range across it stays put. Past an end,
  // a bounceable view follows with resistance: a step of 10 moves it by 4.
  const Point allowed = contentOffset() + alongDirection(clampOffset(wanted) - contentOffset());
  moveContent(bounceable_ && allowed != wanted ? contentOffset() + step * kPullResistance : allowed);
}

void ScrollView::release() {
  if (std::exchange(drag_, Drag::None) != Drag::Moving) return;
  const Point resting = clampOffset(contentOffset());
  if (bounceable_ && resting != contentOffset()) setContentOffsetInDuration(resting, kSpringBackSeconds);
}

bool ScrollView::handleWheel(float distance) {
  if (minContentOffset() == maxContentOffset()) return false;
  // The top has the lowest y, so going up subtracts: 50 turns -100 into -150. A view that scrolls
  // both ways takes the wheel vertically.
  const Point step = direction_ == ScrollDirection::Horizontal ? Point{distance, 0} : Point{0, -distance};
  setContentOffset(clampOffset(contentOffset() + step));
  return true;
}

bool ScrollView::isBusy() const { return isDragging() || velocity_ != Point{}; }

void ScrollView::advance(float seconds) {
  // Guards the division by the frame time below.
  if (seconds <= 0) return;
  // A step of 10 in 0.02 seconds is 500 per second; averaged with 0 it gives 250. Each frame
  // without movement halves the velocity, so a finger that rests before lifting leaves little
  // glide.
  if (isDragging()) {
    // Averaged, since the finger doesn't report in every frame.
    velocity_ = (velocity_ + std::exchange(draggedThisFrame_, {}) * (1 / seconds)) * 0.5f;
    return;
  }
  const Point next = clampOffset(contentOffset() + velocity_ * seconds);
  // The exponential makes the decay independent of the frame rate: about 2% is left after a
  // second.
  velocity_ = velocity_ * std::exp(-kGlideDecay * seconds);
  if (next == contentOffset() || lengthOf(velocity_) < kSlowestGlide) {
    velocity_ = {};
  } else {
    moveContent(next);
  }
}

void ScrollView::onLeaveScene() {
  // With the drag cleared, a touch that ends later can't start a spring back.
  drag_ = Drag::None;
  velocity_ = {};
}
