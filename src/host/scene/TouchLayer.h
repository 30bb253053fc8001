// An unseen area that hears touches. A swallowing one beneath a popup makes the popup modal.
#pragma once

#include <functional>

#include "host/scene/Node.h"

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// In world space.
struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Point location;
  Point previousLocation;
  Point startLocation;
};

// It gets every event of a touch that begins on it, unless something drawn above it takes the touch.
class TouchLayer final : public Node {
 public:
  using Handler = std::function<void(const Touch&)>;

  explicit TouchLayer(Scene& scene, Size size = {}, bool swallows = false);

  NodeKind kind() const override { return NodeKind::TouchLayer; }

  void setTouchHandler(Handler handler) { handler_ = std::move(handler); }
  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  // Keeps its touches from all that is drawn beneath it.
  bool swallowsTouches() const { return swallows_; }
  void setSwallowsTouches(bool swallows) { swallows_ = swallows; }
  // Lower priorities are asked first, whatever the draw order. Buttons and scroll views have 0.
  int touchPriority() const { return priority_; }
  void setTouchPriority(int priority) { priority_ = priority; }

  void handleTouch(const Touch& touch);

 private:
  Handler handler_;
  int priority_ = 0;
  bool touchEnabled_ = true;
  bool swallows_;
};
