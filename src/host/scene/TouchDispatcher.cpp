/*
 * Finds the nodes under a point and carries a single touch to them. begin looks the targets up
 * once and keeps them in targets_, so move, end and cancel reach those same nodes wherever the
 * finger has gone since. Each phase runs through deliver, which brings touch_ up to date before it
 * calls a listener. wheel and buttonAt look up afresh and leave the touch alone.
 */
#include "host/scene/TouchDispatcher.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "host/scene/MenuItemImage.h"
#include "host/scene/ScrollView.h"

namespace {

bool takesTouches(const Node& node) {
  switch (node.kind()) {
    case NodeKind::MenuItemImage:
      return static_cast<const MenuItemImage&>(node).takesTaps();
    case NodeKind::TouchLayer:
      return static_cast<const TouchLayer&>(node).isTouchEnabled();
    case NodeKind::ScrollView:
      return static_cast<const ScrollView&>(node).isTouchEnabled();
    default:
      return false;
  }
}

int priorityOf(const Node* node) {
  return node->kind() == NodeKind::TouchLayer ? static_cast<const TouchLayer*>(node)->touchPriority() : 0;
}

bool swallows(const Node& node) {
  return node.kind() == NodeKind::TouchLayer && static_cast<const TouchLayer&>(node).swallowsTouches();
}

// Topmost first.
void collectHits(Node& node, Point point, std::vector<Node*>& hits) {
  if (!node.isVisible()) return;
  // A scroll view's children can reach beyond its bounds, so a point outside the view must not hit
  // them.
  if (node.kind() == NodeKind::ScrollView && !node.containsWorldPoint(point)) return;
  // Children go before their parent and the last child goes first, which gives the order from the
  // top down.
  for (const auto& child : std::views::reverse(node.children())) collectHits(*child, point, hits);
  if (takesTouches(node) && node.containsWorldPoint(point)) hits.push_back(&node);
}

}  // namespace

TouchDispatcher::Targets TouchDispatcher::targetsAt(Point point) const {
  std::vector<Node*> hits;
  collectHits(root_, point, hits);
  // Stable, so nodes of equal priority keep their draw order. A layer of priority -1 moves ahead
  // of a button drawn above it.
  std::ranges::stable_sort(hits, {}, priorityOf);

  Targets targets;
  for (Node* hit : hits) {
    if (hit->kind() == NodeKind::MenuItemImage) {
      if (!targets.button) targets.button = static_cast<MenuItemImage*>(hit);
      continue;
    }
    // Until a button is found each hit listens; after that, only a non-swallowing ancestor of the
    // button does.
    if (!targets.button || (targets.button->isDescendantOf(*hit) && !swallows(*hit))) targets.listeners.push_back(hit);
    if (swallows(*hit)) break;
  }
  return targets;
}

MenuItemImage* TouchDispatcher::buttonAt(Point point) const { return targetsAt(point).button.get(); }

void TouchDispatcher::begin(Point point) {
  targets_ = targetsAt(point);
  touch_ = {TouchPhase::Began, point, point, point};
  if (targets_.button) targets_.button->setPressed(true);
  // The copy keeps deliver's list whole if a handler starts or cancels a touch and so replaces
  // targets_.
  deliver(Targets(targets_), TouchPhase::Began, point);
}

void TouchDispatcher::move(Point point) {
  if (MenuItemImage* button = targets_.button.get()) {
    const Point distance = point - touch_.startLocation;
    // A stray of (9, 9) is about 12.7 long and ends the press, but just when a listener could use
    // the drag.
    const bool dragsSomething = !targets_.listeners.empty() && std::hypot(distance.x, distance.y) > kTapSlop;
    if (dragsSomething || !button->containsWorldPoint(point)) button->setPressed(false);
  }
  deliver(Targets(targets_), TouchPhase::Moved, point);
}

void TouchDispatcher::end(Point point) {
  if (point != touch_.location) move(point);
  // Emptied first, so that a touch begun by a handler keeps its own targets.
  const Targets targets = std::exchange(targets_, {});
  deliver(targets, TouchPhase::Ended, point);
  // A button that left the scene meanwhile, such as a recycled row's, is no longer pressed.
  if (MenuItemImage* button = targets.button.get(); button && button->isPressed()) {
    button->setPressed(false);
    button->activate();
  }
}

void TouchDispatcher::cancel(Point point) {
  const Targets targets = std::exchange(targets_, {});
  if (targets.button) targets.button->setPressed(false);
  deliver(targets, TouchPhase::Cancelled, point);
}

void TouchDispatcher::deliver(const Targets& targets, TouchPhase phase, Point point) {
  // The right side is built from the old touch_, so the last location becomes the previous one.
  touch_ = {phase, point, touch_.location, touch_.startLocation};
  const Touch touch = touch_;
  for (const auto& listener : targets.listeners) {
    Node* node = listener.get();
    if (!node || !node->isInScene()) continue;
    if (node->kind() == NodeKind::ScrollView) {
      static_cast<ScrollView*>(node)->handleTouch(touch);
    } else {
      static_cast<TouchLayer*>(node)->handleTouch(touch);
    }
  }
}

void TouchDispatcher::wheel(Point point, float distance) const {
  for (const auto& listener : targetsAt(point).listeners) {
    auto* view = dynamic_cast<ScrollView*>(listener.get());
    if (view && view->handleWheel(distance)) return;
  }
}
