// The tables of the newbie quests.
#pragma once

#include <string>

#include "config/Reward.h"
#include "config/Table.h"

struct AchievementRow {
  int id = 0;
  std::string name;
  std::string content;
  int questType = 0;
  int achievementType = 0;
  int target = 0;
  Rewards reward;
};

// Where a quest of each type is done.
struct AchievementSkipRow {
  int id = 0;
  std::string questTypeName;
  std::string pageName;
  int pageType = 0;
  int LevelLimit = 0;
};

struct AchievementStepRow {
  int id = 0;
  Rewards reward;
};

namespace ConfigManager {

const Table<AchievementRow>& getAchievementCfg(Game& game);
const Table<AchievementSkipRow>& getAchievementSkipCfg(Game& game);
const Table<AchievementStepRow>& getAchievementStepRewardCfg(Game& game);

}  // namespace ConfigManager
