/*
 * Builds timed changes of a node as flat lists of steps, then plays them frame by frame. Making an
 * action only records lengths and begin functions; no node is touched until a running action
 * reaches the step. It then calls begin once, feeds the update it got with eased progress until
 * the step's time is up, and carries the time left over into the next step.
 */
#include "host/scene/Action.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "host/scene/Node.h"
#include "host/scene/RunningAction.h"

// Every curve keeps 0 and 1 where they are. Halfway, In gives 0.25, Out 0.75 and InOut 0.5.
float applyEase(Ease ease, float progress) {
  switch (ease) {
    case Ease::In:
      return progress * progress;
    case Ease::Out:
      return progress * (2 - progress);
    case Ease::InOut:
      return progress * progress * (3 - 2 * progress);
    case Ease::Linear:
      break;
  }
  return progress;
}

Action Action::tween(float seconds, Begin begin) {
  Action action;
  action.steps_.push_back({std::max(0.f, seconds), std::move(begin)});
  return action;
}

Action Action::delay(float seconds) { return tween(seconds, nullptr); }

Action Action::call(std::function<void()> function) {
  // The function runs as the step begins; the empty update leaves nothing to call after it.
  return tween(0, [function = std::move(function)](Node&) {
    function();
    return Update();
  });
}

Action Action::sequence(const std::vector<Action>& actions) {
  Action whole;
  for (const Action& action : actions) {
    // Only steps are copied, so the repeat would be lost without a word.
    if (action.repeats_) throw std::invalid_argument("an endless action can't be part of a sequence");
    whole.steps_.insert(whole.steps_.end(), action.steps_.begin(), action.steps_.end());
  }
  return whole;
}

Action Action::moveTo(float seconds, Point position) {
  return tween(seconds, [position](Node& node) {
    return [&node, from = node.position(), position](float t) {
      node.setPosition({std::lerp(from.x, position.x, t), std::lerp(from.y, position.y, t)});
    };
  });
}

Action Action::moveBy(float seconds, Point distance) {
  return tween(seconds, [distance](Node& node) {
    return [&node, from = node.position(), distance](float t) { node.setPosition(from + distance * t); };
  });
}

Action Action::scaleTo(float seconds, float scale) {
  return tween(seconds, [scale](Node& node) {
    return [&node, x = node.scaleX(), y = node.scaleY(), scale](float t) {
      node.setScaleX(std::lerp(x, scale, t));
      node.setScaleY(std::lerp(y, scale, t));
    };
  });
}

Action Action::fadeTo(float seconds, float opacity) {
  return tween(seconds, [opacity](Node& node) {
    return [&node, from = node.opacity_, opacity](float t) { node.setOpacity(std::lerp(from, opacity, t)); };
  });
}

Action Action::rotateTo(float seconds, float degrees) {
  // Angles blend as plain numbers, not the shorter way round: from 350 to 10 passes 180.
  return tween(seconds, [degrees](Node& node) {
    return [&node, from = node.rotation(), degrees](float t) { node.setRotation(std::lerp(from, degrees, t)); };
  });
}

Action Action::rotateBy(float seconds, float degrees) {
  return tween(seconds, [degrees](Node& node) {
    return [&node, from = node.rotation(), degrees](float t) { node.setRotation(from + degrees * t); };
  });
}

Action Action::ease(Ease ease, Action action) {
  for (Step& step : action.steps_) step.ease = ease;
  return action;
}

Action Action::repeatForever(Action action) {
  // If no step outlasted the margin, each round would complete at once and advance would never
  // return. An action without steps is refused too.
  if (std::ranges::none_of(action.steps_, [](const Step& step) { return step.seconds > kTimeMargin; })) {
    throw std::invalid_argument("an endless action must take time");
  }
  action.repeats_ = true;
  return action;
}

// One long frame can finish several steps: 0.25 s over two steps of 0.1 s completes both and
// leaves 0.05 s.
void RunningAction::advance(Node& node, float seconds) {
  elapsed_ += seconds;
  while (!over_) {
    if (step_ == action_.steps_.size()) {
      finishRound();
    } else if (!advanceStep(node)) {
      return;
    }
  }
}

bool RunningAction::advanceStep(Node& node) {
  const Action::Step& step = action_.steps_[step_];
  if (!begun_) {
    begun_ = true;
    update_ = step.begin ? step.begin(node) : nullptr;
  }
  const bool complete = elapsed_ + kTimeMargin >= step.seconds;
  // The margin can end a step early and leave elapsed_ just below 0, hence the max. A step of no
  // length is already complete, so nothing is divided by 0.
  if (update_ && !over_) update_(complete ? 1 : applyEase(step.ease, std::max(0.f, elapsed_) / step.seconds));
  if (!complete) return false;
  elapsed_ -= step.seconds;
  begun_ = false;
  ++step_;
  return true;
}

void RunningAction::finishRound() {
  step_ = 0;
  over_ = !action_.repeats_;
}
