/*
 * Loads the win streak and kick cost tables, reading each row's cells in column order.
 */
#include "config/PvpTables.h"

#include "config/TableLoader.h"

namespace ConfigManager {

const Table<CampWarWinStreakRow>& getCampWarWinStreak(Game& game) {
  // Rows here are keyed by row number, so a lookup must not pass the id or winStreak field in its
  // place.
  return getConfig<CampWarWinStreakRow>(
      game, {"campWarWinStreak.txt", KeyedBy::kRowNumber}, [](Cells& cells, CampWarWinStreakRow& row) {
        cells.read(row.id, row.winStreak, row.winCoinsRatio, row.winReputation, row.loseCoinsRatio, row.loseReputation);
      });
}

const Table<TeamBattleKickRow>& getTeamBattleKickCfg(Game& game) {
  return getConfig<TeamBattleKickRow>(game, "TeamBattleKick.txt", [](Cells& cells, TeamBattleKickRow& row) {
    cells.read(row.kickCount, row.goldCost);
  });
}

}  // namespace ConfigManager
