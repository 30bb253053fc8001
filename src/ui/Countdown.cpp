/*
 * Keeps a label in step with a time that runs down, taken from its own timer or from a named host
 * timer. Starting or following first stops what ran before, then records what the label shows;
 * each `update` compares that with the time left and writes and calls back only on a change.
 */
#include "ui/Countdown.h"

#include "host/services/GameMaths.h"

Countdown::Countdown(View& view, std::string_view labelName)
    : view_(view), labelName_(labelName), ownTimer_(view.game().host().clock()) {}

void Countdown::start(int64_t seconds, CountdownOptions options) {
  stop();
  // With no time no timer is made, so a later `startOnce` can still start one.
  if (seconds > 0) ownTimer_.createTimeCalcultor(labelName_, seconds);
  begin(std::move(options));
}

void Countdown::startOnce(int64_t seconds, CountdownOptions options) {
  if (!ownTimer_.hasKey(labelName_)) start(seconds, std::move(options));
}

void Countdown::follow(std::string timerName, CountdownOptions options) {
  stop();
  hostTimerName_ = std::move(timerName);
  begin(std::move(options));
}

void Countdown::stop() {
  ownTimer_.removeTimeCalcultor(labelName_);
  hostTimerName_.reset();
  shown_.reset();
}

int64_t Countdown::secondsLeft() const {
  return hostTimerName_ ? view_.game().host().timers().getTimeLeft(*hostTimerName_) : ownTimer_.getTimeLeft(labelName_);
}

void Countdown::update() {
  if (!shown_) return;
  const int64_t left = secondsLeft();
  // With `shownSeconds` of 50 and 60 left, nothing is written until 49.
  if (left == *shown_ || (options_.shownSeconds && left > *shown_)) return;
  shown_ = left;
  const bool keepsText = left == 0 && options_.keepsLastTime;
  if (!keepsText) draw();

  // Either callback may start this countdown again, which replaces both.
  const auto onTick = keepsText ? nullptr : options_.onTick;
  const auto onEnd = options_.onEnd;
  if (onTick) onTick(left);
  if (left == 0 && onEnd) onEnd();
}

void Countdown::begin(CountdownOptions options) {
  options_ = std::move(options);
  // A countdown that begins at 0 has 0 recorded already, so `update` sees no change and never
  // calls `onEnd`.
  shown_ = options_.shownSeconds.value_or(secondsLeft());
  if (!options_.shownSeconds) draw();
}

void Countdown::draw() {
  // The end text replaces the time altogether, `textKey` included.
  if (*shown_ == 0 && !options_.endKey.empty()) return view_.setText(labelName_, view_.text(options_.endKey));
  const std::string time = format(*shown_);
  view_.setText(labelName_, options_.textKey.empty() ? time : view_.text(options_.textKey, time));
}

std::string Countdown::format(int64_t seconds) const {
  if (options_.format == TimeFormat::clock) return GameMaths::formatSecondsToTime(seconds);
  if (options_.format == TimeFormat::number) return std::to_string(seconds);
  return common::second2DateString(view_.game(), seconds, options_.format == TimeFormat::toSeconds);
}

Countdown& countdown(View& view, std::string_view labelName) { return view.attach<Countdown>(labelName, labelName); }
