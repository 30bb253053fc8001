// The tables of heroes, monsters, levels and player privileges.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/Reward.h"
#include "config/Table.h"

// Roles 1 to 3 are male heroes, 4 to 6 female heroes and 7 to 9 mercenaries.
struct RoleRow {
  int id = 0;
  int profession = 0;
  int initLevel = 0;
  std::int64_t initExp = 0;
  std::string name;
  std::vector<int> skills;
  std::string poster;
  std::string icon;
  std::string proIcon;
};

// The halves of suggested male and female names. Ids run from 1 without gaps.
struct RandomNameRow {
  int id = 0;
  std::string mTitle;
  std::string mName;
  std::string fTitle;
  std::string fName;
};

struct RoleLevelExpRow {
  int level = 0;
  std::int64_t exp = 0;  // from this level to the next
};

struct VipRow {
  int vipLevel = 0;
  int buyDiamon = 0;  // diamonds recharged to reach this level
  int shopItemCount = 0;
  int buyCoinTime = 0;
  int fastFightTime = 0;
  int bossFightTime = 0;
  int buyBossFightTime = 0;
  std::optional<Reward> bossExtraAward;
  int maxMercenaryTime = 0;  // the highest training grade open
  int hasBossMopUp = 0;
  int hasUnionBoss = 0;
  int eliteFightTime = 0;
  int buyEliteFightTime = 0;
  int soulStoneNum = 0;  // soul stones a day for raising stars
  double expBuffer = 0;
  int multiEliteCanPurchaseTimes = 0;
};

// Ids run from 1 without gaps.
struct PlayerTitleRow {
  int id = 0;
  std::string name;
  std::string describe;
  int type = 0;
  std::string picPath;
  std::string BGPath;
};

struct MonsterRow {
  int id = 0;
  int profession = 0;
  int level = 0;
  std::string name;
  std::vector<int> skills;
  std::string icon;
  bool isBoss = false;
  int spineId = 0;  // a key of GameConfig::SpineAvatar
};

namespace ConfigManager {

const Table<RoleRow>& getRoleCfg(Game& game);
const Table<RandomNameRow>& getRandomNameCfg(Game& game);
const Table<RoleLevelExpRow>& getRoleLevelExpCfg(Game& game);
const Table<VipRow>& getVipCfg(Game& game);
const Table<PlayerTitleRow>& getPlayerTitleCfg(Game& game);
const Table<MonsterRow>& getMonsterCfg(Game& game);

}  // namespace ConfigManager
