// The tables of the camp war and the team war.
#pragma once

#include "config/Table.h"

struct CampWarWinStreakRow {
  int id = 0;
  int winStreak = 0;
  double winCoinsRatio = 0;
  int winReputation = 0;
  double loseCoinsRatio = 0;
  int loseReputation = 0;
};

struct TeamBattleKickRow {
  int kickCount = 0;
  int goldCost = 0;
};

namespace ConfigManager {

const Table<CampWarWinStreakRow>& getCampWarWinStreak(Game& game);  // by row number, from 1
const Table<TeamBattleKickRow>& getTeamBattleKickCfg(Game& game);

}  // namespace ConfigManager
