// Characters, wrapping and dates.
#include "host/services/GameMaths.h"

#include <gtest/gtest.h>

#include <limits>

#include "host/services/Clock.h"

namespace GameMaths {
namespace {

TEST(GameMaths, CountsCharactersEvenInBrokenText) {
  const struct {
    const char* text;
    int length;
    bool hasFourBytes;
  } cases[] = {{"", 0, false},         {"aé勇", 3, false},    {"a😀", 2, true},
               {"\xF0\x9F", 2, false}, {"\xF0 ab", 4, false}, {"\x80\xFF勇", 3, false}};
  for (const auto& [text, length, hasFourBytes] : cases) {
    EXPECT_EQ(calculateStringCharacters(text), length) << text;
    EXPECT_EQ(isStringHasUTF8mb4(text), hasFourBytes) << text;
  }
  EXPECT_EQ(getStringSubCharacters("aé勇😀z", 1, 3), "é勇😀");
  EXPECT_EQ(getStringSubCharacters("aé", 1, 9), "é");
  EXPECT_EQ(getStringSubCharacters("aé", 5, 1), "");
}

TEST(GameMaths, WrapsAtBlanksAndNeverExceedsTheWidth) {
  const struct {
    const char* text;
    int width;
    const char* wrapped;
  } cases[] = {{"one two three", 7, "one two\nthree"},
               {"one two three", 6, "one\ntwo\nthree"},
               {"a enormous", 4, "a\nenor\nmous"},
               {"勇者勇者勇", 2, "勇者\n勇者\n勇"},
               {"ab\n\ncd ef\n", 3, "ab\n\ncd\nef\n"},
               {"ab   cd   ", 3, "ab\ncd"},
               {"  abcd", 4, "  ab\ncd"},
               {"as it is", 0, "as it is"}};
  for (const auto& [text, width, wrapped] : cases) EXPECT_EQ(stringAutoReturnForScript(text, width), wrapped);
}

TEST(GameMaths, ReplacingIsLiteralAndEnds) {
  EXPECT_EQ(replaceStringWithCharacterAll("a.b.", ".", ".."), "a..b..");
  EXPECT_EQ(replaceStringWithCharacterAll("ab", "", "x"), "ab");
}

TEST(GameMaths, TimesAreInTheServersZone) {
  EXPECT_EQ(formatSecondsToTime(100 * 3600 + 65), "100:01:05");
  EXPECT_EQ(formatSecondsToTime(-5), "00:00:00");
  EXPECT_EQ(formatTimeToDate(Clock::kStartTime), "2026-03-11 12:00:00");
  EXPECT_EQ(formatTimeToDate(Clock::kStartTime + 12 * 3600), "2026-03-12 00:00:00");
  EXPECT_EQ(formatTimeToDate(std::numeric_limits<std::int64_t>::max()), "9999-12-31 23:59:59");
  EXPECT_EQ(toDate(Clock::kStartTime).weekday, 3);
  EXPECT_EQ(toTime({.year = 2025, .month = 14, .day = 39, .hour = 12}), Clock::kStartTime);
}

}  // namespace
}  // namespace GameMaths
