/*
 * Builds the texts that pages show and parses those they read. Language keys are looked up and
 * their numbered slots filled; texts are split, trimmed, wrapped or masked; numbers come back as
 * an optional that is empty unless the whole text fits. It keeps no state of its own: what depends
 * on the client comes from the host services behind `Game`.
 */
#include "runtime/Common.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>

#include "host/services/GameMaths.h"
#include "host/services/Language.h"
#include "host/services/VaribleManager.h"
#include "host/services/libOS.h"
#include "runtime/Game.h"

namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Leftover characters count as failure, so "12a" gives nothing, as do an empty text and a number
  // out of range.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

// "@Key(first, second)": what a language text looks like while the client shows keys.
std::string keyWithArguments(std::string_view key, std::span<const Text> values) {
  std::string shown(key);
  // The first value is told by its address, and opens the bracket instead of adding a comma.
  for (const Text& value : values) shown += (&value == values.data() ? "(" : ", ") + value.str();
  return values.empty() ? shown : shown + ")";
}

}  // namespace

namespace common {

platform targetPlatform(Game& game) { return static_cast<platform>(game.host().os().targetPlatform()); }

std::string fillSlots(std::string_view text, std::span<const Text> values) {
  std::string filled(text);
  for (size_t i = 0; i < values.size(); ++i) {
    // Each slot is filled in the result of the one before, so a first value that holds "#v2#" has
    // it replaced by the second.
    filled = GameMaths::replaceStringWithCharacterAll(filled, fmt::format("#v{}#", i + 1), values[i].str());
  }
  return filled;
}

std::string languageString(Game& game, std::string_view key, std::span<const Text> values) {
  const Language& language = game.host().language();
  const std::string text = language.getString(key);
  return language.showsKeys() && key.starts_with('@') ? keyWithArguments(key, values) : fillSlots(text, values);
}

std::optional<std::string> getGsubStr(std::span<const std::string> values, std::string_view text) {
  if (values.empty()) return std::nullopt;
  return fillSlots(text, std::vector<Text>(values.begin(), values.end()));
}

std::vector<std::string> split(std::string_view text, std::string_view delimiters, size_t limit) {
  std::vector<std::string> pieces;
  // Neighbouring delimiters give an empty piece: "a,,b" cut at "," is "a", "" and "b". An empty
  // text gives one empty piece.
  while (limit == 0 || pieces.size() < limit) {
    const size_t end = text.find_first_of(delimiters);
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return pieces;
}

std::string trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string stringAutoReturn(std::string_view text, int width, std::string_view glue) {
  auto lines = split(text, "\n");
  for (std::string& line : lines) line = GameMaths::stringAutoReturnForScript(line, width);
  return fmt::to_string(fmt::join(lines, glue));
}

std::string checkStringLegal(std::string_view text) {
  std::string legal(text);
  std::ranges::replace_if(
      legal, [](char c) { return c == '&' || c == '#' || c == '<' || c == '>'; }, '*');
  return legal;
}

std::optional<double> toNumber(std::string_view text) {
  const auto number = parseWhole<double>(trim(text));
  // The parser also takes "inf" and "nan", which are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int64_t> toInteger(std::string_view text) { return parseWhole<int64_t>(trim(text)); }

std::optional<int64_t> stringToInt(std::string_view text) {
  // The parser would accept a minus sign, so it is ruled out first. Blanks aren't trimmed, so " 7"
  // gives nothing.
  return text.starts_with('-') ? std::nullopt : parseWhole<int64_t>(text);
}

int64_t floorToInt(double number) {
  constexpr double kLimit = 0x1p62;
  // `clamp` lets NaN through, so it is caught first. The limit 2^62 is exact as a double and fits
  // an int64_t; -1.5 gives -2.
  return std::isnan(number) ? 0 : static_cast<int64_t>(std::floor(std::clamp(number, -kLimit, kLimit)));
}

// Widened first, because the result can need 33 bits: 3000000000 gives 4294967296. Zero gives 1.
uint64_t getPowSize(uint32_t number) { return std::bit_ceil(uint64_t{number}); }

double ratio(double part, double whole) { return whole == 0 ? 0 : part / whole; }

std::string getSettingVar(Game& game, std::string_view name) { return game.host().settings().getSetting(name); }

std::string getAttrName(Game& game, int attrId) { return getLanguageString(game, numbered("@AttrName_", attrId)); }

std::string getEquipPartName(Game& game, int partId) {
  return getLanguageString(game, numbered("@EquipPart_", partId));
}

}  // namespace common

std::vector<std::string> SplitEx(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at the start without end, so the text is then returned
  // whole. "a||b||" cut at "||" is "a", "b" and "".
  for (size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string autoReturn(std::string_view text, size_t width) {
  std::string wrapped;
  for (size_t used = 0; !text.empty();) {
    const std::string_view character = text.substr(0, GameMaths::firstCharacterSize(text));
    text.remove_prefix(character.size());
    // `used > 0` keeps a character wider than `width` from leaving an empty line before it. With a
    // width of 4, two characters of three bytes each go on two lines.
    if (character != "\n" && used > 0 && used + character.size() > width) {
      wrapped += '\n';
      used = 0;
    }
    wrapped += character;
    used = character == "\n" ? 0 : used + character.size();
  }
  return wrapped;
}

std::string numbered(std::string_view stem, int64_t number, int digits) {
  // `digits` is a least width: 123 with 2 digits stays "123".
  return fmt::format("{}{:0{}}", stem, number, digits);
}
