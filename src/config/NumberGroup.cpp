/*
 * Turns text into whole numbers and splits joined numbers into groups. Parsing reports failure as
 * an empty optional, and a group keeps that until at or intAt turns it into 0.
 */
#include "config/NumberGroup.h"

#include <algorithm>

#include "runtime/Common.h"
#include "runtime/Narrow.h"

std::optional<std::int64_t> readWholeNumber(std::string_view text) {
  // As an integer first, because a double would round a large count.
  if (const std::optional<std::int64_t> exact = common::toInteger(text)) return exact;
  const std::optional<double> number = common::toNumber(text);
  if (!number) return std::nullopt;
  // A fraction is found by comparing with its floor: 1e3 gives 1000, while 2.5 floors to 2 and is
  // rejected.
  const std::int64_t whole = common::floorToInt(*number);
  return static_cast<double>(whole) == *number ? std::optional(whole) : std::nullopt;
}

std::optional<int> readInt(std::string_view text) {
  const std::optional<std::int64_t> number = readWholeNumber(text);
  return number ? asInt(*number) : std::nullopt;
}

NumberGroup::NumberGroup(std::string_view text, std::string_view separator) {
  // An unreadable part keeps its place, so later indexes do not shift: 5_x_7 has size 3 and at(2)
  // is 7.
  for (const std::string& part : common::split(text, separator)) parts_.push_back(readWholeNumber(part));
}

std::vector<NumberGroup> NumberGroup::listOf(std::string_view text) {
  std::vector<NumberGroup> groups;
  for (const std::string& piece : common::split(text, ",")) groups.emplace_back(piece);
  return groups;
}

bool NumberGroup::isAllNumbers() const {
  return std::ranges::all_of(parts_, [](const auto& part) { return part.has_value(); });
}

std::int64_t NumberGroup::at(std::size_t index) const { return index < size() ? parts_[index].value_or(0) : 0; }

// A value beyond int also gives 0, though at returns it whole.
int NumberGroup::intAt(std::size_t index) const { return asInt(at(index)).value_or(0); }
