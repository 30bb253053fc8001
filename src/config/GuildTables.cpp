/*
 * Ties three guild table files to their row types: each getter gives getConfig a file name and a
 * lambda that fills one row from its cells. The arguments of read follow the column order, so a
 * new column needs its field at the same place.
 */
#include "config/GuildTables.h"

#include "config/TableLoader.h"

namespace ConfigManager {

const Table<AllianceBossRow>& getAllianceBossCfg(Game& game) {
  return getConfig<AllianceBossRow>(game, "alliance.txt", [](Cells& cells, AllianceBossRow& row) {
    cells.read(row.id, row.bossName, row.level, row.bossExp, row.bossId, row.bossBlood);
  });
}

const Table<ABBetRow>& getABBetCfg(Game& game) {
  return getConfig<ABBetRow>(game, "investReward.txt", [](Cells& cells, ABBetRow& row) {
    cells.read(row.group, row.winReward, row.failReward, row.costGold, row.costCoins);
  });
}

const Table<ABRankRewardRow>& getABRankRewardCfg(Game& game) {
  return getConfig<ABRankRewardRow>(game, "allianceBattleReward.txt", [](Cells& cells, ABRankRewardRow& row) {
    cells.read(row.top, row.position, row.reward, row.getKey, row.gameType, row.positionShow);
  });
}

}  // namespace ConfigManager
