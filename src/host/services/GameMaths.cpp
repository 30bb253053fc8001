/*
 * Converts between seconds since 1970 and calendar fields, and counts, cuts and wraps text.
 * Counting, cutting and wrapping step through the bytes by firstCharacterSize, so their limits are
 * in characters while their positions are in bytes. The date functions take the zone's offset from
 * the caller's TimeZone and hold no state.
 */
#include "host/services/GameMaths.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "host/Utf8.h"

namespace GameMaths {
namespace {

namespace chrono = std::chrono;

// Years 1 to 9999. A time from the wire can be anything, and the calendar types can't.
constexpr std::int64_t kEarliestTime = -62'135'596'800;
// The last second of 9999 at UTC+8, which is 28,800 seconds before that year ends in UTC.
constexpr std::int64_t kLatestTime = 253'402'271'999;

// The bytes of the first `count` characters.
std::string_view leadingCharacters(std::string_view text, int count) {
  // A count of zero or less gives an empty view, and one past the end gives the whole text.
  size_t size = 0;
  for (; count > 0 && size < text.size(); --count) size += firstCharacterSize(text.substr(size));
  return text.substr(0, size);
}

void wrapLine(std::string_view line, int width, std::string& out) {
  // Each turn writes one line and removes it from the front, until the rest fits. At width 5,
  // "hello big world" gives "hello", "big" and "world".
  for (;;) {
    const std::string_view fitting = leadingCharacters(line, width);
    if (fitting.size() == line.size()) break;

    // A blank right after the last character that fits is as good a place as one before it.
    const size_t blank = line.rfind(' ', fitting.size());
    const size_t wordEnd = blank == line.npos ? line.npos : line.find_last_not_of(' ', blank);
    // With no blank, or only blanks before the cut, the line breaks at the full width, even inside
    // a word: "abcdefg" at width 3 gives "abc", "def" and "g".
    const size_t cut = wordEnd == line.npos ? fitting.size() : wordEnd + 1;
    out += line.substr(0, cut);

    const size_t next = line.find_first_not_of(' ', cut);
    // Only blanks are left, and they get no line of their own.
    if (next == line.npos) return;
    out += '\n';
    line.remove_prefix(next);
  }
  out += line;
}

}  // namespace

Date toDate(std::int64_t time, const TimeZone& zone) {
  // Clamped before the offset is added, so an extreme time can't overflow the sum.
  time = std::clamp(time, kEarliestTime, kLatestTime);
  const chrono::sys_seconds local{chrono::seconds(time + zone.offsetAt(time))};
  // Rounds towards the past, also before 1970: in UTC, -1 falls on 1969-12-31 with 23:59:59 left
  // over for the clock.
  const auto midnight = chrono::floor<chrono::days>(local);
  const chrono::year_month_day day(midnight);
  const chrono::hh_mm_ss clock(local - midnight);
  return {.year = static_cast<int>(day.year()),
          .month = static_cast<int>(static_cast<unsigned>(day.month())),
          .day = static_cast<int>(static_cast<unsigned>(day.day())),
          .hour = static_cast<int>(clock.hours().count()),
          .minute = static_cast<int>(clock.minutes().count()),
          .second = static_cast<int>(clock.seconds().count()),
          .weekday = static_cast<int>(chrono::weekday(midnight).c_encoding())};
}

std::int64_t toTime(const Date& date, const TimeZone& zone) {
  // Months carry into the year before the days are added: month 13 of 2025 is January 2026, and
  // month 0 is December 2024.
  const auto month = chrono::year(date.year) / chrono::January + chrono::months(std::int64_t{date.month} - 1);
  const chrono::sys_seconds local = chrono::sys_days(month / 1) + chrono::days(std::int64_t{date.day} - 1) +
                                    chrono::hours(date.hour) + chrono::minutes(date.minute) +
                                    chrono::seconds(date.second);
  const std::int64_t asIfUtc = local.time_since_epoch().count();
  // The offset of the time that it gives, which differs from that of the guess only around a change of the clocks.
  const std::int64_t guess = asIfUtc - zone.offsetAt(asIfUtc);
  return asIfUtc - zone.offsetAt(guess);
}

std::string formatSecondsToTime(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  // 97,509 seconds are 27 * 3600 + 5 * 60 + 9, so "27:05:09".
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string formatTimeToDate(std::int64_t time, const TimeZone& zone) {
  const Date date = toDate(time, zone);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", date.year, date.month, date.day, date.hour, date.minute,
                     date.second);
}

size_t firstCharacterSize(std::string_view text) { return firstCharacter(text).size; }

int calculateStringCharacters(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) text.remove_prefix(firstCharacterSize(text));
  return count;
}

std::string getStringSubCharacters(std::string_view text, int start, int count) {
  // A start past the end leaves nothing to take from, so the result is empty.
  text.remove_prefix(leadingCharacters(text, start).size());
  return std::string(leadingCharacters(text, count));
}

bool isStringHasUTF8mb4(std::string_view text) {
  for (size_t size; (size = firstCharacterSize(text)) != 0; text.remove_prefix(size)) {
    // UTF-8 needs four bytes only for characters above U+FFFF, such as many emoji.
    if (size == 4) return true;
  }
  return false;
}

std::string stringAutoReturnForScript(std::string_view text, int width) {
  // With a width of 0 wrapLine would cut nothing from the line and never end.
  if (width < 1) return std::string(text);
  std::string wrapped;
  for (;;) {
    const size_t end = text.find('\n');
    // Each line of the input is wrapped on its own, so its own breaks stay, empty lines included.
    wrapLine(text.substr(0, end), width, wrapped);
    if (end == text.npos) return wrapped;
    wrapped += '\n';
    text.remove_prefix(end + 1);
  }
}

std::string replaceStringWithCharacterAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at the start forever, so it is ruled out first and the text
  // comes back unchanged. Replacing "aa" by "b" in "aaa" gives "ba".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  result += text;
  return result;
}

}  // namespace GameMaths
