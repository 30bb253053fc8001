// A label that counts down by itself: countdown(*this, "mCD").start(reply.lefttime());
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/services/TimeCalculator.h"
#include "runtime/View.h"

enum class TimeFormat {
  // "27:05:09"
  clock,
  // Days, hours and minutes; seconds only in the last minute.
  toMinutes,
  // Days, hours, minutes and seconds.
  toSeconds,
  // The bare number of seconds.
  number,
};

struct CountdownOptions {
  TimeFormat format = TimeFormat::clock;
  // A language text whose first slot takes the time.
  std::string textKey;
  // A language text for when no time is left; without one the label shows a time of 0.
  std::string endKey;
  // Hears the seconds left whenever they have changed, as for a store that keeps them for the next page.
  std::function<void(int64_t secondsLeft)> onTick;
  // Called once when the time runs out; not for a countdown that began with none. It may start the next one.
  std::function<void()> onEnd;
  // The seconds that the label already stands for, as a store keeps them: it is next written once the time left has
  // fallen below them, and only as the time falls. Without them it is written at once and at every change.
  std::optional<int64_t> shownSeconds;
  // At 0 the label keeps the last time that it showed and `onTick` isn't told, as when the end asks for a new time.
  bool keepsLastTime = false;
};

class Countdown final : public Attachment {
 public:
  Countdown(View& view, std::string_view labelName);

  // Starts, or starts again, and writes the label at once unless told what it shows.
  void start(int64_t seconds, CountdownOptions options = {});
  // As `start`, unless this showing has already started it with some time: for a redraw from an older value.
  void startOnce(int64_t seconds, CountdownOptions options = {});
  // Shows a named host timer, for a time that outlives the page or the row. A missing timer reads 0.
  void follow(std::string timerName, CountdownOptions options = {});
  // Leaves the label as it stands.
  void stop();

  int64_t secondsLeft() const;
  bool isRunning() const { return secondsLeft() > 0; }

  void update() override;

 private:
  void begin(CountdownOptions options);
  void draw();
  std::string format(int64_t seconds) const;

  View& view_;
  std::string labelName_;
  CountdownOptions options_;
  // Holds the time of `start`. Being the countdown's own, it needs no name among the host's and no removal.
  TimeCalculator ownTimer_;
  std::optional<std::string> hostTimerName_;
  // The seconds that the label stands for; nothing while stopped.
  std::optional<int64_t> shown_;
};

// The countdown of that label. The view owns it, so it ends on exit.
Countdown& countdown(View& view, std::string_view labelName);
