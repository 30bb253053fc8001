/*
 * Ties three quest text files to typed rows: each getter gives getConfig a file name and a
 * function that lists the row's fields in reading order. A field added to a row struct keeps its
 * start value until it is listed here too.
 */
#include "config/QuestTables.h"

#include "config/TableLoader.h"

namespace ConfigManager {

const Table<AchievementRow>& getAchievementCfg(Game& game) {
  return getConfig<AchievementRow>(game, "quest.txt", [](Cells& cells, AchievementRow& row) {
    cells.read(row.id, row.name, row.content, row.questType, row.achievementType, row.target, row.reward);
  });
}

const Table<AchievementSkipRow>& getAchievementSkipCfg(Game& game) {
  return getConfig<AchievementSkipRow>(game, "AchievementSkip.txt", [](Cells& cells, AchievementSkipRow& row) {
    cells.read(row.id, row.questTypeName, row.pageName, row.pageType, row.LevelLimit);
  });
}

const Table<AchievementStepRow>& getAchievementStepRewardCfg(Game& game) {
  return getConfig<AchievementStepRow>(game, "questStep.txt",
                                       [](Cells& cells, AchievementStepRow& row) { cells.read(row.id, row.reward); });
}

}  // namespace ConfigManager
