// The wire's 64-bit numbers as the ints that tables are keyed by.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

// Nothing for a number that doesn't fit: a plain cast would turn it into some other id.
constexpr std::optional<int> asInt(std::int64_t number) {
  return std::in_range<int>(number) ? std::optional(static_cast<int>(number)) : std::nullopt;
}
