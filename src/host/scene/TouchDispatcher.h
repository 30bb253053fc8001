// Decides who gets a touch, and carries it to them from its beginning to its end.
#pragma once

#include <vector>

#include "host/scene/Node.h"
#include "host/scene/TouchLayer.h"

class MenuItemImage;

// How far a finger may stray and still be tapping.
inline constexpr float kTapSlop = 12;

// The topmost node is asked first. A swallowing layer ends the search; a button leaves the touch only to the scroll
// views and open layers that hold it, so a list can be dragged by its buttons.
class TouchDispatcher {
 public:
  explicit TouchDispatcher(Node& root) : root_(root) {}

  void begin(Point point);
  void move(Point point);
  void end(Point point);
  void cancel(Point point);
  void wheel(Point point, float distance) const;
  MenuItemImage* buttonAt(Point point) const;

 private:
  struct Targets {
    NodeRef<MenuItemImage> button;
    std::vector<NodeRef<Node>> listeners;
  };

  Targets targetsAt(Point point) const;
  void deliver(const Targets& targets, TouchPhase phase, Point point);

  Node& root_;
  Targets targets_;
  Touch touch_;
};
