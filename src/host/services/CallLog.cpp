/*
 * Queues calls in order until they are taken.
 */
#include "host/services/CallLog.h"

void CallLog::record(std::string name, std::vector<std::string> arguments) {
  // Makes room first, so the size never passes kCapacity.
  if (calls_.size() == kCapacity) calls_.pop_front();
  calls_.push_back({std::move(name), std::move(arguments)});
}

std::vector<PlatformCall> CallLog::take() {
  std::vector<PlatformCall> taken(std::move_iterator(calls_.begin()), std::move_iterator(calls_.end()));
  // The moved-from calls are still in the queue.
  calls_.clear();
  return taken;
}
