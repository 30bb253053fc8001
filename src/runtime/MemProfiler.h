// Writes the heap memory in use to the log, for finding out what a stretch of code keeps.
#pragma once

#include <cstdint>

class MemProfiler {
 public:
  void start();
  // Also writes the growth since the last reading.
  void record();

 private:
  // Kilobytes.
  int64_t currMem = 0;
};
