// The numbers of one "30000_60001_2", the unit that rewards, prices and attribute lists are written in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "config/Reward.h"

// A whole number in any decimal form ("7", " 007 ", "1e3"); nothing for a fraction or any other text.
std::optional<std::int64_t> readWholeNumber(std::string_view text);
// The same, and nothing for a number beyond int.
std::optional<int> readInt(std::string_view text);

class NumberGroup {
 public:
  explicit NumberGroup(std::string_view text, std::string_view separator = "_");

  // One group for each piece between commas, so the empty text gives one group that holds no number.
  static std::vector<NumberGroup> listOf(std::string_view text);

  std::size_t size() const { return parts_.size(); }
  bool isAllNumbers() const;

  // Both give 0 for a part that is missing or no number.
  std::int64_t at(std::size_t index) const;
  int intAt(std::size_t index) const;

  Reward reward() const { return {intAt(0), intAt(1), at(2)}; }

 private:
  std::vector<std::optional<std::int64_t>> parts_;
};
