// Characters, wrapping and dates.
#include "host/services/GameMaths.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <limits>

#include "host/Diagnostics.h"
#include "host/services/Clock.h"
#include "host/services/ContentFolder.h"
#include "host/services/VaribleManager.h"
#include "services/TempFolder.h"

namespace GameMaths {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Checks the helpers for counting, cutting, wrapping and replacing text, then the conversions
// between seconds, dates and time zones. Most cases sit in tables of input and expected result,
// with text measured in characters rather than bytes. The date tests share Clock::kStartTime,
// which is 04:00 UTC on 11 March 2026, and read it through zones on both sides of UTC. The last
// test changes the process's own time zone and has to put it back.
TEST(GameMaths, CountsCharactersEvenInBrokenText) {
  const struct {
    const char* text;
    // A byte that starts no complete character counts as one by itself and swallows nothing after
    // it: in the fifth case the stray byte, the blank, a and b make 4.
    int length;
    bool hasFourBytes;
  } cases[] = {{"", 0, false},         {"aé勇", 3, false},    {"a😀", 2, true},
               {"\xF0\x9F", 2, false}, {"\xF0 ab", 4, false}, {"\x80\xFF勇", 3, false}};
  for (const auto& [text, length, hasFourBytes] : cases) {
    EXPECT_EQ(calculateStringCharacters(text), length) << text;
    EXPECT_EQ(isStringHasUTF8mb4(text), hasFourBytes) << text;
  }
  EXPECT_EQ(getStringSubCharacters("aé勇😀z", 1, 3), "é勇😀");
  // A count that runs past the end is cut to what is left, and a start beyond the end gives
  // nothing.
  EXPECT_EQ(getStringSubCharacters("aé", 1, 9), "é");
  EXPECT_EQ(getStringSubCharacters("aé", 5, 1), "");
}

TEST(GameMaths, WrapsAtBlanksAndNeverExceedsTheWidth) {
  const struct {
    const char* text;
    int width;
    // Blanks at a break and at the end of the text are dropped, but those at the start stay and
    // use up width: two blanks leave room for ab in a width of 4. Line breaks already in the text
    // are kept, and a width of 0 turns wrapping off.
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
  // The replacement contains the text searched for, so the search must go on after what it has
  // just put in; otherwise it would never end.
  EXPECT_EQ(replaceStringWithCharacterAll("a.b.", ".", ".."), "a..b..");
  EXPECT_EQ(replaceStringWithCharacterAll("ab", "", "x"), "ab");
}

TEST(GameMaths, DatesAreInTheZoneGiven) {
  const TimeZone east = TimeZone::fixed(8 * 3600);
  const TimeZone west = TimeZone::fixed(-(5 * 3600 + 1800));
  // Hours are not folded into days, and a negative span reads as zero.
  EXPECT_EQ(formatSecondsToTime(100 * 3600 + 65), "100:01:05");
  EXPECT_EQ(formatSecondsToTime(-5), "00:00:00");
  EXPECT_EQ(formatTimeToDate(Clock::kStartTime, east), "2026-03-11 12:00:00");
  EXPECT_EQ(formatTimeToDate(Clock::kStartTime + 12 * 3600, east), "2026-03-12 00:00:00");
  EXPECT_EQ(formatTimeToDate(Clock::kStartTime, west), "2026-03-10 22:30:00");
  // A time beyond the year 9999 is held at that year's last second.
  EXPECT_EQ(formatTimeToDate(std::numeric_limits<std::int64_t>::max(), east), "9999-12-31 23:59:59");
  EXPECT_EQ(toDate(Clock::kStartTime, east).weekday, 3);
  // The same moment is still Tuesday evening in the western zone; weekdays count from Sunday as 0.
  EXPECT_EQ(toDate(Clock::kStartTime, west).weekday, 2);
  // Fields outside their range carry over: month 14 of 2025 is February 2026, and its day 39 is 39
  // - 28 = 11 March.
  EXPECT_EQ(toTime({.year = 2025, .month = 14, .day = 39, .hour = 12}, east), Clock::kStartTime);
  EXPECT_EQ(toTime({.year = 2026, .month = 3, .day = 10, .hour = 22, .minute = 30}, west), Clock::kStartTime);
}

TEST(TimeZone, ReadsAnOffsetFromUtc) {
  const std::pair<const char*, int> offsets[] = {{"UTC+8", 8 * 3600},
                                                 {"UTC-03:30", -(3 * 3600 + 1800)},
                                                 {"+5:45", 5 * 3600 + 2700},
                                                 {"UTC", 0},
                                                 {"UTC+14", 14 * 3600}};
  for (const auto& [text, offset] : offsets) {
    const std::optional<TimeZone> zone = TimeZone::parse(text);
    ASSERT_TRUE(zone) << text;
    EXPECT_EQ(zone->offsetAt(Clock::kStartTime), offset) << text;
  }
  // The sign is required, the minutes stay below 60, and a zone's name is not accepted in place of
  // an offset.
  for (const char* text : {"UTC+15", "UTC+8:60", "UTC+-8", "UTC+", "8", "Asia/Shanghai", ""}) {
    EXPECT_FALSE(TimeZone::parse(text)) << text;
  }
}

TEST(TimeZone, IsTheDevicesUnlessTheSettingFixesOne) {
  const char* const deviceZone = std::getenv("TZ");
  // Copied now, because the pointer from getenv may no longer hold once the variable is set.
  const std::string saved = deviceZone ? deviceZone : "";
  ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  ::tzset();
  constexpr std::int64_t kWinter = Clock::kStartTime;
  // 120 days after 11 March is 9 July, well inside summer time.
  constexpr std::int64_t kSummer = kWinter + 120 * 24 * 3600;
  const TimeZone device;
  EXPECT_EQ(device.offsetAt(kWinter), 3600);
  EXPECT_EQ(device.offsetAt(kSummer), 7200);
  // Noon at two hours ahead of UTC is 10:00 UTC, so the offset used is that of the date asked for
  // and not that of winter.
  EXPECT_EQ(toTime({.year = 2026, .month = 7, .day = 1, .hour = 12}, device), 1782900000);

  const TempFolder folder;
  Diagnostics diagnostics;
  VaribleManager settings(ContentFolder(folder.path()), diagnostics);
  const auto offsetSet = [&](const char* text) {
    settings.set("timeZone", text);
    return timeZoneSetting(settings, diagnostics).offsetAt(kSummer);
  };
  EXPECT_EQ(offsetSet(""), 7200);
  EXPECT_EQ(offsetSet("UTC-2"), -7200);
  EXPECT_THAT(diagnostics.takeErrors(), IsEmpty());
  // A text that can't be read is reported, and the device's zone is used instead.
  EXPECT_EQ(offsetSet("Mars"), 7200);
  EXPECT_THAT(diagnostics.takeErrors(), ElementsAre(HasSubstr("Mars")));

  // The checks above are EXPECTs, which let the test run on to this point. An ASSERT that failed
  // before it would leave the changed zone to the tests that follow.
  if (deviceZone) {
    ::setenv("TZ", saved.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}

}  // namespace
}  // namespace GameMaths
