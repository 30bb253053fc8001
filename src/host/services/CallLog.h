// The calls made to services that this host only stands in for: sound, payment, voice, analytics and the like.
#pragma once

#include <deque>
#include <string>
#include <vector>

struct PlatformCall {
  std::string name;  // the function's: "buyGoods"
  std::vector<std::string> arguments;

  bool operator==(const PlatformCall&) const = default;
};

class CallLog {
 public:
  // Nobody takes the calls of a run in a window, so only the latest are kept.
  static constexpr size_t kCapacity = 1000;

  void record(std::string name, std::vector<std::string> arguments = {});

  // The calls since the last take, oldest first.
  std::vector<PlatformCall> take();

 private:
  std::deque<PlatformCall> calls_;
};
