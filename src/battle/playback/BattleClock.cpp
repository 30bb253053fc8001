/*
 * Hands out a fight's actions one at a time; taking one sets how long tick must count before it
 * next reports true.
 */
#include "battle/playback/BattleClock.h"

void BattleClock::load(const Battle_pb::BattleInfo& fight) {
  fightList.assign(fight.battledata().actions().begin(), fight.battledata().actions().end());
}

void BattleClock::breakOff() {
  fightList.clear();
  fightingTime = 0;
}

bool BattleClock::tick(double dt) {
  fightingTime += dt;
  // Strictly more: with a cost time of 1000, frames of 500 give true on the third.
  if (fightingTime <= fightActionLastTime) return false;
  fightingTime = 0;
  return true;
}

std::optional<BattleAction> BattleClock::takeAction() {
  if (fightList.empty()) return std::nullopt;
  BattleAction action = std::move(fightList.front());
  fightList.pop_front();
  fightActionLastTime = static_cast<double>(action.costtime());
  return action;
}
