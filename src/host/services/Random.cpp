#include "host/services/Random.h"

// SplitMix64: neighbouring seeds, such as two readings of the clock, give unrelated numbers.
std::uint64_t Random::next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int Random::between(int low, int high) {
  if (high <= low) return low;
  const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(next() % choices));
}

double Random::fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }
