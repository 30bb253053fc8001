// The only source of time. It moves when a front advances it, so a script can play an hour in a moment.
#pragma once

#include <cstdint>

#include "host/services/TimeZone.h"

class Clock {
 public:
  // The server time until a server says otherwise: 2026-03-11 12:00:00, UTC+8.
  static constexpr std::int64_t kStartTime = 1773201600;

  explicit Clock(TimeZone zone = {}) : zone_(zone) {}

  // Starts a frame that comes `seconds` after the last.
  void advance(double seconds);

  // The length of the last frame, in seconds.
  double frameTime() const { return frameTime_; }

  // Time since the start of the run. Setting the server time doesn't move it.
  double elapsed() const { return static_cast<double>(elapsedNanos_) / kNanosPerSecond; }
  std::int64_t elapsedMillis() const { return elapsedNanos_ / 1'000'000; }

  // Seconds since 1970.
  std::int64_t serverTime() const { return serverTimeSet_ + (elapsedNanos_ - serverTimeSetAt_) / kNanosPerSecond; }
  void setServerTime(std::int64_t time);

  // The device's calendar, in which its clock reads the time of day.
  const TimeZone& zone() const { return zone_; }

 private:
  static constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

  double frameTime_ = 0;
  std::int64_t elapsedNanos_ = 0;  // whole numbers, so that a sum of frames doesn't drift
  std::int64_t serverTimeSet_ = kStartTime;
  std::int64_t serverTimeSetAt_ = 0;
  TimeZone zone_;
};
