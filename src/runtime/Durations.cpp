// The duration and date texts of `common`.
#include "host/services/Clock.h"
#include "host/services/GameMaths.h"
#include "runtime/Common.h"
#include "runtime/Game.h"

namespace {

struct TimePart {
  int64_t value;
  std::string_view unitKey;
};

// Splits a number of seconds into units, with anything below zero taken as 0. 90061 gives 1 day, 1
// hour, 1 minute and 1 second, and a `totalHours` of 25.
struct Duration {
  explicit Duration(int64_t total)
      : totalHours(std::max<int64_t>(total, 0) / 3600),
        days{totalHours / 24, "@Days"},
        hours{totalHours % 24, "@Hour"},
        minutes{std::max<int64_t>(total, 0) / 60 % 60, "@Minute"},
        seconds{std::max<int64_t>(total, 0) % 60, "@Second"} {}

  // Must stay declared before `days` and `hours`, which are initialised from it.
  int64_t totalHours;
  TimePart days;
  TimePart hours;
  TimePart minutes;
  TimePart seconds;
};

void appendTimePart(Game& game, std::string& text, const TimePart& part, bool allowZero = false) {
  if (part.value > 0 || allowZero) text += std::to_string(part.value) + common::getLanguageString(game, part.unitKey);
}

std::string dateOf(Game& game, int64_t time) {
  // The date is what stands before the first space, in the clock's time zone.
  return common::split(GameMaths::formatTimeToDate(time, game.host().clock().zone()), " ").front();
}

}  // namespace

namespace common {

std::string second2DateHourString(Game& game, int64_t seconds) {
  const Duration duration(seconds);
  std::string text;
  appendTimePart(game, text, duration.days);
  // Zero hours are written only behind days: 86400 gives 1 day and 0 hours, 1800 gives nothing.
  appendTimePart(game, text, duration.hours, duration.totalHours > 0);
  return text;
}

std::string second2DateString(Game& game, int64_t seconds, bool withSecond) {
  const Duration duration(seconds);
  std::string text = second2DateHourString(game, seconds);
  appendTimePart(game, text, duration.minutes, duration.totalHours > 0);
  // Below a minute the text would be empty, so seconds are then shown even when not asked for: 45
  // gives 45 seconds.
  if (withSecond || text.empty()) appendTimePart(game, text, duration.seconds, true);
  return text;
}

std::string second2DateString2(Game& game, int64_t seconds, bool withSecond) {
  const Duration duration(seconds);
  std::string text;
  for (const TimePart& part : {duration.days, duration.hours, duration.minutes}) appendTimePart(game, text, part);
  if (withSecond || text.empty()) appendTimePart(game, text, duration.seconds, true);
  return text;
}

std::string secondToDateXXYY(Game& game, int64_t seconds) {
  const Duration duration(seconds);
  std::string text;
  int written = 0;
  for (const TimePart& part : {duration.days, duration.hours, duration.minutes, duration.seconds}) {
    // `written` counts only parts above zero, so 86700 gives 1 day and 5 minutes, passing over the
    // zero hours.
    if (part.value > 0 && written++ < 2) appendTimePart(game, text, part);
  }
  return text.empty() ? getLanguageString(game, "@TimeEnd") : text;
}

bool isDifferendDay(Game& game, int64_t first, int64_t second) { return dateOf(game, first) != dateOf(game, second); }

bool isCrossDay(Game& game, std::optional<int64_t> time) {
  // Having no time counts as no change of date.
  return time && isDifferendDay(game, *time, game.host().clock().serverTime());
}

}  // namespace common
