/*
 * Turns an offset text into seconds east of UTC and answers what offset holds at a given time. A
 * zone without a fixed offset asks the system for each time, so its answer can change with the
 * date.
 */
#include "host/services/TimeZone.h"

#include <ctime>
#include <string>

#include "host/Diagnostics.h"
#include "host/services/VaribleManager.h"

namespace {

constexpr int kFarthestHours = 14;

// One or two digits, at most `largest`.
std::optional<int> smallNumber(std::string_view digits, int largest) {
  if (digits.empty() || digits.size() > 2) return {};
  int value = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return {};
    value = value * 10 + (digit - '0');
  }
  return value <= largest ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<TimeZone> TimeZone::parse(std::string_view text) {
  const bool isNamed = text.starts_with("UTC");
  if (isNamed) text.remove_prefix(3);
  // A bare "UTC" is offset 0, but an empty text is no zone.
  if (text.empty()) return isNamed ? std::optional(fixed(0)) : std::nullopt;
  if (text.front() != '+' && text.front() != '-') return {};
  const int sign = text.front() == '-' ? -1 : 1;
  text.remove_prefix(1);

  const size_t colon = text.find(':');
  // Without a colon, substr takes the whole rest as hours. "+5:" is refused, since its minutes are
  // empty.
  const std::optional<int> hours = smallNumber(text.substr(0, colon), kFarthestHours);
  const std::optional<int> minutes = colon == text.npos ? 0 : smallNumber(text.substr(colon + 1), 59);
  if (!hours || !minutes) return {};
  // The sign covers the minutes too: "UTC-03:30" gives -(3 * 3600 + 30 * 60) = -12600.
  return fixed(sign * (*hours * 3600 + *minutes * 60));
}

int TimeZone::offsetAt(std::int64_t time) const {
  if (fixed_) return *fixed_;
  const std::time_t seconds = time;
  std::tm local{};
  // A time the system can't convert counts as UTC.
  return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

TimeZone timeZoneSetting(const VaribleManager& settings, Diagnostics& diagnostics) {
  const std::string text = settings.getSetting("timeZone");
  if (text.empty()) return {};
  if (const std::optional<TimeZone> zone = TimeZone::parse(text)) return *zone;
  diagnostics.error("the setting timeZone names no zone, so the device's is kept: " + text);
  return {};
}
