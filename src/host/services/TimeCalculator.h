// Named countdowns, all in one name space.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class Clock;

class TimeCalculator {
 public:
  explicit TimeCalculator(const Clock& clock) : clock_(clock) {}

  // Starts the timer, or starts it again.
  void createTimeCalcultor(std::string_view name, std::int64_t seconds);

  // Seconds, rounded up; 0 once it has run out, and for a name that isn't held.
  std::int64_t getTimeLeft(std::string_view name) const;

  // A timer that has run out is held until it is removed.
  bool hasKey(std::string_view name) const;
  void removeTimeCalcultor(std::string_view name);

 private:
  struct Timer {
    std::int64_t startMillis;
    std::int64_t seconds;
  };

  const Clock& clock_;
  std::map<std::string, Timer, std::less<>> timers_;
};
