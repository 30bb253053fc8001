// The zone of the calendar: the device's own, or one that the setting "timeZone" fixes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class Diagnostics;
class VaribleManager;

class TimeZone {
 public:
  // The device's, daylight saving and all.
  TimeZone() = default;
  static TimeZone fixed(int offsetSeconds) { return TimeZone(offsetSeconds); }
  // "UTC+8", "UTC-03:30", "+05:45", "UTC"; nothing for a text that names no such offset.
  static std::optional<TimeZone> parse(std::string_view text);

  // Seconds east of UTC at that time.
  int offsetAt(std::int64_t time) const;

 private:
  explicit TimeZone(int offsetSeconds) : fixed_(offsetSeconds) {}

  std::optional<int> fixed_;
};

// The zone of the host setting "timeZone". An empty one is the device's; so is one that names no zone, which is logged.
TimeZone timeZoneSetting(const VaribleManager& settings, Diagnostics& diagnostics);
