/*
 * Keeps each countdown as a start time and a length, and works out the rest from the clock when
 * asked, so nothing has to tick.
 */
#include "host/services/TimeCalculator.h"

#include "host/services/Clock.h"

void TimeCalculator::createTimeCalcultor(std::string_view name, std::int64_t seconds) {
  timers_[std::string(name)] = {clock_.elapsedMillis(), seconds};
}

std::int64_t TimeCalculator::getTimeLeft(std::string_view name) const {
  const auto found = timers_.find(name);
  if (found == timers_.end()) return 0;
  const auto [startMillis, seconds] = found->second;
  // Whole seconds only: a 10-second timer still gives 10 after 999 ms, and 9 after 1000.
  const std::int64_t passed = (clock_.elapsedMillis() - startMillis) / 1000;
  return seconds > passed ? seconds - passed : 0;
}

bool TimeCalculator::hasKey(std::string_view name) const { return timers_.contains(name); }

void TimeCalculator::removeTimeCalcultor(std::string_view name) { timers_.erase(std::string(name)); }
