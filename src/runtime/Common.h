// Language texts, slots, splitting and durations, as every page needs them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Text.h"

class Game;

namespace common {

// The engine's platform codes.
enum class platform { PLATFORM_UNKNOWN, PLATFORM_IOS, PLATFORM_ANDROID, PLATFORM_WIN32 };
// The platform that this client runs as.
platform targetPlatform(Game& game);

// Replaces "#v1#", "#v2#" ... by the values, literally and one after the other.
std::string fillSlots(std::string_view text, std::span<const Text> values);
std::string languageString(Game& game, std::string_view key, std::span<const Text> values);

template <class... Values>
std::string fill(std::string_view text, const Values&... values) {
  return fillSlots(text, std::initializer_list<Text>{Text(values)...});
}

// The text of an "@" key with its slots filled.
template <class... Values>
std::string getLanguageString(Game& game, std::string_view key, const Values&... values) {
  return languageString(game, key, std::initializer_list<Text>{Text(values)...});
}

// As `fill`, from a list; nothing for an empty one.
std::optional<std::string> getGsubStr(std::span<const std::string> values, std::string_view text);

// Cuts at each of the `delimiters` characters. A `limit` keeps only that many pieces and drops the rest.
std::vector<std::string> split(std::string_view text, std::string_view delimiters, size_t limit = 0);
std::string trim(std::string_view text);
// Wraps each line to `width` characters (not at all when negative) and joins the lines with `glue`.
std::string stringAutoReturn(std::string_view text, int width = -1, std::string_view glue = "\n");
// Makes another player's text safe for rich text and templates: "&", "#", "<" and ">" become "*".
std::string checkStringLegal(std::string_view text);

// The whole text as a finite number, blanks around it allowed.
std::optional<double> toNumber(std::string_view text);
// The whole text as a whole number, blanks around it allowed.
std::optional<int64_t> toInteger(std::string_view text);
// A text of decimal digits only.
std::optional<int64_t> stringToInt(std::string_view text);
// Rounds down, and stays in range for any number: a plain cast of a huge one is undefined.
int64_t floorToInt(double number);
// `part / whole`, or 0 when `whole` is 0.
double ratio(double part, double whole);

std::string getSettingVar(Game& game, std::string_view name);
std::string getAttrName(Game& game, int attrId);
std::string getEquipPartName(Game& game, int partId);
// True for a male hero.
constexpr bool checkPlayerSexByItemId(int roleItemId) { return roleItemId >= 1 && roleItemId <= 3; }
// The smallest power of two that is not below `number`.
uint64_t getPowSize(uint32_t number);
constexpr bool numberIsOdd(int64_t number) { return number % 2 != 0; }
constexpr bool numberIsEven(int64_t number) { return number % 2 == 0; }

// Days, hours, minutes and seconds from the first that is not zero.
std::string second2DateString(Game& game, int64_t seconds, bool withSecond = true);
// The same without zero hours and zero minutes.
std::string second2DateString2(Game& game, int64_t seconds, bool withSecond = true);
// Only days and hours; empty below one hour.
std::string second2DateHourString(Game& game, int64_t seconds);
// The first two units that are not zero.
std::string secondToDateXXYY(Game& game, int64_t seconds);
bool isDifferendDay(Game& game, int64_t first, int64_t second);
// Whether `time` falls on another date than the server's.
bool isCrossDay(Game& game, std::optional<int64_t> time);

}  // namespace common

// Cuts at every occurrence of a whole separator, and always keeps what follows the last.
std::vector<std::string> SplitEx(std::string_view text, std::string_view separator);
// Breaks the text into lines of at most `width` bytes, never inside a character.
std::string autoReturn(std::string_view text, size_t width);

// A range's elements in a vector of their own, such as a repeated field that must outlive its packet.
template <class Range>
auto copyOf(const Range& range) {
  return std::vector<typename Range::value_type>(range.begin(), range.end());
}

// A name with a number behind it: ("mPic", 3) is "mPic3", and with 2 digits "mPic03".
std::string numbered(std::string_view stem, int64_t number, int digits = 1);
