// Text and time arithmetic. Lengths count UTF-8 characters; a byte that belongs to no character counts as one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/services/TimeZone.h"

namespace GameMaths {

struct Date {
  int year = 1970;
  int month = 1;  // from 1
  int day = 1;    // from 1
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 0;  // 0 is Sunday; toTime ignores it
};

// In the calendar of that zone; the device's is the clock's.
Date toDate(std::int64_t time, const TimeZone& zone);
// Fields beyond their range carry over: day 32 of January is the first of February.
std::int64_t toTime(const Date& date, const TimeZone& zone);

// "27:05:09": hours aren't capped, and less than nothing is "00:00:00".
std::string formatSecondsToTime(std::int64_t seconds);
// "2026-03-11 12:00:00"
std::string formatTimeToDate(std::int64_t time, const TimeZone& zone);

// The number of bytes of the first character; 0 only for an empty text.
size_t firstCharacterSize(std::string_view text);
int calculateStringCharacters(std::string_view text);
// `start` counts from 0.
std::string getStringSubCharacters(std::string_view text, int start, int count);
bool isStringHasUTF8mb4(std::string_view text);

// Breaks lines so that none has more than `width` characters, at blanks where it can. A width below 1 wraps nothing.
std::string stringAutoReturnForScript(std::string_view text, int width);

// Replaces every `from`, literally; what was put in isn't searched again.
std::string replaceStringWithCharacterAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace GameMaths
