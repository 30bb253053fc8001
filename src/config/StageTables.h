// The tables of stages, elite stages and team dungeons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Reward.h"
#include "config/Table.h"

struct MapRow {
  int id = 0;
  std::string name;
  int bossId = 0;
  std::string path;
  std::string monsterLevel;  // a range for display, such as "6-10"
  std::string equipRate;
};

struct EliteMapRow {
  int mapId = 0;
  int group = 0;
  int levelIndex = 0;
  int level = 0;
  int nextMapId = 0;
  int dependMap = 0;
  Rewards rewardItem;
  int monsterId = 0;
  std::string name;
  int monsterLevel = 0;
  bool isBoss = false;
  int quality = 0;
  std::string stageName;
  std::int64_t exp = 0;
  std::int64_t coin = 0;
  int monster1 = 0;
  int monster2 = 0;
  int monster3 = 0;
};

struct EliteLevelIndexRow {
  int userLevel = 0;
  int index = 0;
};

struct MultiEliteRow {
  int id = 0;
  std::string name;
  std::string icon;
  int level = 0;
  std::vector<int> monsterId;
  Rewards reward;
  std::vector<int> bossQuality;  // in the order of monsterId
};

namespace ConfigManager {

const Table<MapRow>& getMapCfg(Game& game);
const Table<EliteMapRow>& getEliteMapCfg(Game& game);
const Table<EliteLevelIndexRow>& getEliteMapLevelIndex(Game& game);
const Table<MultiEliteRow>& getMultiEliteCfg(Game& game);  // by row number, from 1

}  // namespace ConfigManager
