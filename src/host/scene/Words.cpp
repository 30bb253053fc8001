/*
 * Cuts a text at blanks and turns whole texts into numbers, with no value for a text that isn't
 * entirely a number.
 */
#include "host/scene/Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>

std::vector<std::string_view> splitWords(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::vector<std::string_view> words;
  for (auto start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
    // At the last word find_first_of can give npos, which min turns into the text's length.
    const auto end = std::min(text.find_first_of(kBlanks, start), text.size());
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(kBlanks, end);
  }
  return words;
}

std::optional<float> parseFloat(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // from_chars also reads "inf" and "nan", so finiteness needs its own test.
  if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> parseInt(std::string_view text, int base) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return value;
}
