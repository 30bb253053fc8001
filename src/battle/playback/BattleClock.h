// Paces a fight: each action stays on screen for its own cost time, and at most one comes in a frame.
#pragma once

#include <deque>
#include <optional>

#include "battle/playback/BattleFighters.h"

class BattleClock {
 public:
  // Replaces the actions. The first still waits out the cost time of the last one shown.
  void load(const Battle_pb::BattleInfo& fight);
  void breakOff();

  // Counts a frame's milliseconds; true when it is time for the next step. What is left over isn't carried on.
  bool tick(double dt);
  // Nothing once the fight is over.
  std::optional<BattleAction> takeAction();

 private:
  std::deque<BattleAction> fightList;
  double fightingTime = 0;
  double fightActionLastTime = 1;
};
