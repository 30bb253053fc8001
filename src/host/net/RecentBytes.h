// How many bytes a growing count gained over the last stretch of time, as the link's updates found it.
#pragma once

#include <cstdint>
#include <deque>
#include <utility>

class RecentBytes {
 public:
  explicit RecentBytes(double window) : window_(window) {}

  // Counts from here, as if nothing had come before.
  void restart(double at, std::uint64_t count = 0) { counts_ = {{at, count}}; }

  // What the count is at this look. The bytes that a look finds count as seen then, however long ago the look before
  // was: after a long frame they count for a whole window.
  void look(double at, std::uint64_t count) {
    // A count that falls has begun again, on a new connection or a new packet.
    if (count < counts_.back().second) return restart(at, count);
    if (count != counts_.back().second) counts_.emplace_back(at, count);
    // The first kept lies at or before the window's start: one change at most a look, and none older than the window.
    while (counts_.size() > 1 && counts_[1].first <= at - window_) counts_.pop_front();
  }

  // Bytes seen within the window before the last look.
  std::uint64_t gained() const { return counts_.back().second - counts_.front().second; }

 private:
  double window_;
  std::deque<std::pair<double, std::uint64_t>> counts_{{0, 0}};
};
