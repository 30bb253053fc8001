// Hands g++'s coverage callbacks to libFuzzer, which understands only clang's, as its "extra counters".
#include <cstdint>

namespace {

constexpr uintptr_t kCounters = 1 << 18;

[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] uint8_t counters[kCounters];

}  // namespace

extern "C" [[gnu::no_sanitize_coverage, gnu::no_sanitize("address", "undefined")]] void
__wrap___sanitizer_cov_trace_pc() {
  const auto place = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
  ++counters[(place / 4) % kCounters];
}
