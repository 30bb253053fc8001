// A count short enough for the corner of an icon.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/Text.h"

// From ten thousand up in tens of thousands: "1.5W".
inline std::string shortCount(std::int64_t count) {
  constexpr int kUnit = 10000;
  return count < kUnit ? std::to_string(count) : Text(static_cast<double>(count) / kUnit).str() + "W";
}
