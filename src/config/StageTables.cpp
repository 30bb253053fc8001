/*
 * Ties the stage, elite stage and team dungeon files to their row types through getConfig. The
 * team dungeons are keyed by row number, the others are not.
 */
#include "config/StageTables.h"

#include "config/TableLoader.h"

namespace ConfigManager {

const Table<MapRow>& getMapCfg(Game& game) {
  return getConfig<MapRow>(game, "map.txt", [](Cells& cells, MapRow& row) {
    // monsterLevel is text here but a number in EliteMapRow, so the two can't be compared
    // directly.
    cells.read(row.id, row.name, row.bossId, Path{row.path}, row.monsterLevel, row.equipRate);
  });
}

const Table<EliteMapRow>& getEliteMapCfg(Game& game) {
  return getConfig<EliteMapRow>(game, "EliteMapCfg.txt", [](Cells& cells, EliteMapRow& row) {
    // Long runs of int fields mean that a wrong order here compiles without complaint.
    cells.read(row.mapId, row.group, row.levelIndex, row.level, row.nextMapId, row.dependMap, row.rewardItem,
               row.monsterId, row.name, row.monsterLevel, row.isBoss, row.quality, row.stageName, row.exp, row.coin,
               row.monster1, row.monster2, row.monster3);
  });
}

const Table<EliteLevelIndexRow>& getEliteMapLevelIndex(Game& game) {
  return getConfig<EliteLevelIndexRow>(game, "eliteMapLevelIndex.txt", [](Cells& cells, EliteLevelIndexRow& row) {
    cells.read(row.userLevel, row.index);
  });
}

const Table<MultiEliteRow>& getMultiEliteCfg(Game& game) {
  return getConfig<MultiEliteRow>(game, {"MultiWar.txt", KeyedBy::kRowNumber}, [](Cells& cells, MultiEliteRow& row) {
    // monsterId and bossQuality are read separately and nothing here compares their lengths, so
    // check both before using one index for the two.
    cells.read(row.id, row.name, row.icon, row.level, row.monsterId, row.reward, row.bossQuality);
  });
}

}  // namespace ConfigManager
