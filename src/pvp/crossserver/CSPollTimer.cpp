/*
 * Keeps a page's delay as a named timer of the host, so whether it runs is read from there and not
 * from a member.
 */
#include "pvp/crossserver/CSPollTimer.h"

#include "host/services/TimeCalculator.h"
#include "runtime/Common.h"
#include "runtime/Game.h"

CSPollTimer::CSPollTimer(Game& game, std::string_view stem, int64_t period)
    : timers_(game.host().timers()), timerName_(crossServerTimerName(stem)), period_(period) {}

bool CSPollTimer::isRunning() const { return timers_.hasKey(timerName_); }

bool CSPollTimer::start() {
  if (isRunning()) return false;
  timers_.createTimeCalcultor(timerName_, defaultTime_);
  return true;
}

bool CSPollTimer::hasRunOut() {
  if (!isRunning() || timers_.getTimeLeft(timerName_) > 0) return false;
  // Were it left in place, `start` would refuse and this would be true again in the next frame.
  timers_.removeTimeCalcultor(timerName_);
  defaultTime_ = period_;
  return true;
}

std::string crossServerTimerName(std::string_view stem) {
  constexpr int kAdventureContainerId = 49;
  return numbered(stem, kAdventureContainerId);
}
