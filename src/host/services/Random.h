// The only source of chance. A seed gives the same numbers on every platform.
#pragma once

#include <cstdint>

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  void seed(std::uint64_t seed) { state_ = seed; }

  // From `low` to `high`, both included; `low` if there is nothing between them.
  int between(int low, int high);

  // From 0 up to, but not including, 1.
  double fraction();

 private:
  std::uint64_t next();

  std::uint64_t state_;
};
