// Flag words of 32 bits as the server sends them. A negative number counts as 0 and a larger one as all ones.
#pragma once

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstdio>

namespace bit {

constexpr uint32_t word(int64_t number) { return static_cast<uint32_t>(std::clamp<int64_t>(number, 0, UINT32_MAX)); }

using Digits = std::bitset<32>;

constexpr Digits d2b(int64_t number) { return word(number); }
inline uint32_t b2d(const Digits& digits) { return static_cast<uint32_t>(digits.to_ulong()); }
// To the standard output, the most significant digit first.
inline void print(const Digits& digits) { std::puts(digits.to_string().c_str()); }

constexpr uint32_t band(int64_t a, int64_t b) { return word(a) & word(b); }
constexpr uint32_t bor(int64_t a, int64_t b) { return word(a) | word(b); }
constexpr uint32_t bxor(int64_t a, int64_t b) { return word(a) ^ word(b); }
constexpr uint32_t bnot(int64_t number) { return ~word(number); }

// A count outside 1 to 31 gives 0, so bit 0 has no mask.
constexpr uint32_t blshift(int64_t number, int count) { return count >= 1 && count <= 31 ? word(number) << count : 0; }
constexpr uint32_t brshift(int64_t number, int count) { return count >= 1 && count <= 31 ? word(number) >> count : 0; }

}  // namespace bit
