/*
 * Reads the C library's heap counters and logs them in kilobytes; start sets the baseline, and
 * each record logs the change against the reading before it.
 */
#include "runtime/MemProfiler.h"

#include <malloc.h>

#include <utility>

#include "host/Log.h"

namespace {

int64_t kilobytesInUse() {
  const auto heap = mallinfo2();
  // Large blocks that are mapped on their own count only in hblkhd, so both are added.
  return static_cast<int64_t>((heap.uordblks + heap.hblkhd) / 1024);
}

}  // namespace

void MemProfiler::start() {
  currMem = kilobytesInUse();
  logInfo("Current Script Memory Size::  {}", currMem);
}

void MemProfiler::record() {
  const int64_t before = std::exchange(currMem, kilobytesInUse());
  logInfo("Current Script Memory Size::  {} ,Added Count::  {}", currMem, currMem - before);
}
