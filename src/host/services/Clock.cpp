#include "host/services/Clock.h"

#include <algorithm>
#include <cmath>

void Clock::advance(double seconds) {
  constexpr double kLongestFrame = 365 * 24 * 3600;
  frameTime_ = seconds > 0 ? std::min(seconds, kLongestFrame) : 0;
  // Rounded up, so that sixty sixtieths are never short of a second.
  elapsedNanos_ += static_cast<std::int64_t>(std::ceil(frameTime_ * kNanosPerSecond));
}

void Clock::setServerTime(std::int64_t time) {
  constexpr std::int64_t kFarthestTime = std::int64_t{1} << 48;  // leaves room to add to it and to count milliseconds
  serverTimeSet_ = std::clamp(time, -kFarthestTime, kFarthestTime);
  serverTimeSetAt_ = elapsedNanos_;
}
