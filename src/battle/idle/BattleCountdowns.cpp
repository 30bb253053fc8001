/*
 * Advances the countdowns between fights by the frame's time and writes them into the battle log.
 * One counter holds the running time, and a second one limits the text to about one update a
 * second. That second counter drops to 0 at each update, so the updates drift a little while the
 * running time stays true.
 */
#include "battle/idle/BattleCountdowns.h"

#include <algorithm>
#include <utility>

#include "battle/playback/BattleLogView.h"
#include "config/Templates.h"

namespace {

constexpr double kSecond = 1000;
constexpr double kSearchPeriod = 10 * kSecond;
// The end of a cold time reads like an ordinary wait.
constexpr double kLastOfColdTime = 10 * kSecond;

// Templates of FreeTypeConfig; each takes the seconds left.
constexpr int kNextFightLine = 5;
constexpr int kColdTimeLine = 6;
constexpr int kNetworkTroubleLine = 8;
constexpr int kSearchLine = 20;

std::int64_t wholeSeconds(double milliseconds) { return common::floorToInt(milliseconds / kSecond); }

std::string countdownLine(Game& game, int templateId, double left) {
  return common::fillHtmlStr(game, templateId, wholeSeconds(left));
}

}  // namespace

BattleWait::Step BattleWait::advance(double dt, double limit) {
  waitingTime += dt;
  waitingTimeSecond += dt;
  if (waitingTime > limit) {
    waitingTime = 0;
    // Lowered only when a wait runs out, so that the next wait adds a line of its own.
    waitingFirstFlag = false;
    log_.RefreshOrInsertLastCotent(countdownLine(game_, kNextFightLine, 0));
    return {.isOver = true};
  }
  if (waitingTimeSecond <= kSecond) return {};
  waitingTimeSecond = 0;

  const std::string line = countdownLine(game_, kNextFightLine, limit - waitingTime);
  // Returns before waitingFirstFlag is raised, so the first text that isn't empty still gets a new
  // line.
  if (line.empty()) return {};
  // exchange yields the old value: false on the first tick, which adds the line, and true
  // afterwards, which rewrites it.
  if (std::exchange(waitingFirstFlag, true)) {
    log_.RefreshOrInsertLastCotent(line);
  } else {
    log_.AddCotentIntoSVByString(line);
  }
  return {.secondsLeft = wholeSeconds(limit - waitingTime)};
}

void BattleColdTime::announce(double length) {
  log_.AddCotentIntoSVByString(countdownLine(game_, kColdTimeLine, length));
}

void BattleColdTime::advance(double dt, double length) {
  beforeFightBattleColdTime += dt;
  beforeFightBattleTotalColdTime += dt;
  if (beforeFightBattleColdTime <= kSecond) return;
  beforeFightBattleColdTime = 0;

  constexpr double kHair = 10;
  // The last frame may overshoot the length; the clamp keeps the countdown from going below 0.
  const double left = std::max(0.0, length - beforeFightBattleTotalColdTime);
  // Taking off kHair pushes a value just above a whole second below it: 20005 becomes 19995 and
  // reads 19, not 20.
  log_.RefreshOrInsertLastCotent(left > kLastOfColdTime ? countdownLine(game_, kColdTimeLine, left - kHair)
                                                        : countdownLine(game_, kNextFightLine, left));
}

void BattleSearch::advance(double dt) {
  beforeFightWaitTime += dt;
  beforeFightTotalWaitTime += dt;
  beforeFightWaitTimeSecond += dt;
  if (beforeFightWaitTime > kSearchPeriod) {
    // Only the period starts again. The total runs on, which keeps the later ticks on the network
    // line.
    beforeFightWaitTime = 0;
    log_.AddCotentIntoSVByString(countdownLine(game_, kNetworkTroubleLine, kSearchPeriod));
  } else if (beforeFightWaitTimeSecond > kSecond) {
    beforeFightWaitTimeSecond = 0;
    // At a total of 12016, with 2000 gone in the second period, the network line shows 8 seconds.
    const int line = beforeFightTotalWaitTime < kSearchPeriod ? kSearchLine : kNetworkTroubleLine;
    log_.RefreshOrInsertLastCotent(countdownLine(game_, line, kSearchPeriod - beforeFightWaitTime));
  }
}
