// A delay that a page steps once a frame: a second the first time in a run, its own period from then on.
// It runs on while the page is away, and acts in the first frame of the next visit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Game;
class TimeCalculator;

class CSPollTimer {
 public:
  // The period of a timer that asks the server, and of one that only redraws.
  static constexpr int64_t kRequestPeriod = 10;
  static constexpr int64_t kRedrawPeriod = 0;

  CSPollTimer(Game& game, std::string_view stem, int64_t period);

  bool isRunning() const;
  // False if it was running already.
  bool start();
  // True once for each start, when the time is up: whether or not the reason for that start still holds.
  bool hasRunOut();

 private:
  TimeCalculator& timers_;
  std::string timerName_;
  int64_t period_;
  int64_t defaultTime_ = 1;
};

// The war's host timers are named by a stem and the number of its container.
std::string crossServerTimerName(std::string_view stem);
