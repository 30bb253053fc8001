// Timed changes of a node: node.runAction(Action::sequence({Action::delay(0.1f), Action::call(show)})).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/scene/Geometry.h"

class Node;

enum class Ease { Linear, In, Out, InOut };

// Bends a progress of 0 to 1.
float applyEase(Ease ease, float progress);

enum class ActionId : std::uint64_t { None };

class Action {
 public:
  // Called each frame with the progress of a step, the last time with exactly 1.
  using Update = std::function<void(float progress)>;
  // Called when a step begins, so that it starts from the node's state of that moment.
  using Begin = std::function<Update(Node&)>;

  static Action delay(float seconds);
  static Action call(std::function<void()> function);
  static Action sequence(const std::vector<Action>& actions);
  static Action moveTo(float seconds, Point position);
  static Action moveBy(float seconds, Point distance);
  static Action scaleTo(float seconds, float scale);
  static Action fadeTo(float seconds, float opacity);
  static Action rotateTo(float seconds, float degrees);
  static Action rotateBy(float seconds, float degrees);
  static Action tween(float seconds, Begin begin);
  // Gives every step of the action this curve.
  static Action ease(Ease ease, Action action);
  static Action repeatForever(Action action);

 private:
  friend class RunningAction;

  struct Step {
    float seconds = 0;
    Begin begin;
    Ease ease = Ease::Linear;
  };

  std::vector<Step> steps_;
  bool repeats_ = false;
};
