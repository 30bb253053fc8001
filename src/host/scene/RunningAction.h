// An action on its way through its steps.
#pragma once

#include <cstddef>

#include "host/scene/Action.h"

// Frame times are summed as floats; what is due within this margin happens in this frame, not the next.
inline constexpr float kTimeMargin = 1e-4f;

class RunningAction {
 public:
  RunningAction(ActionId id, Action action) : id_(id), action_(std::move(action)) {}

  ActionId id() const { return id_; }
  bool isOver() const { return over_; }
  void stop() { over_ = true; }
  // Time that one step leaves over goes to the next.
  void advance(Node& node, float seconds);

 private:
  bool advanceStep(Node& node);
  void finishRound();

  ActionId id_;
  Action action_;
  Action::Update update_;
  std::size_t step_ = 0;
  float elapsed_ = 0;
  bool begun_ = false;
  bool over_ = false;
};
