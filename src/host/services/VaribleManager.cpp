/*
 * Reads the settings file into a map of trimmed texts on construction and converts them to numbers
 * only when asked. Lines that can't be used are reported and skipped.
 */
#include "host/services/VaribleManager.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "host/Diagnostics.h"
#include "host/services/ContentFolder.h"
#include "host/services/TextLines.h"

VaribleManager::VaribleManager(const ContentFolder& content, Diagnostics& diagnostics) {
  // A missing file counts as an empty one. The string must outlive the loop, because the lines are
  // views into it.
  const std::string file = content.read("settings.txt").value_or("");
  for (const auto& [line, number] : contentLines(file)) {
    // Only the first "=" splits, so "a = b=c" sets a to "b=c".
    const size_t equals = line.find('=');
    const std::string_view name = trimmed(line.substr(0, equals));
    // The line isn't quoted: it may hold the token.
    if (equals == line.npos || name.empty()) {
      diagnostics.error(fmt::format("settings.txt:{}: expected NAME = VALUE", number));
    } else if (!values_.emplace(name, trimmed(line.substr(equals + 1))).second) {
      diagnostics.error(fmt::format("settings.txt:{}: {} is set twice", number, name));
    }
  }
}

std::string VaribleManager::getSetting(std::string_view name) const {
  const auto found = values_.find(name);
  return found != values_.end() ? found->second : "";
}

bool VaribleManager::hasSetting(std::string_view name) const { return values_.contains(name); }

std::optional<double> VaribleManager::getNumber(std::string_view name) const {
  const std::string text = getSetting(name);
  const char* const end = text.data() + text.size();
  double number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The number must fill the whole text: "12px" is refused.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

int VaribleManager::getInt(std::string_view name, int fallback) const {
  const auto number = getNumber(name);
  // The range is checked before the cast, which is undefined for a double that doesn't fit. 3.9
  // becomes 3.
  return number && std::abs(*number) <= std::numeric_limits<int>::max() ? static_cast<int>(*number) : fallback;
}

void VaribleManager::set(std::string_view name, std::string_view value) { values_[std::string(name)] = value; }
