// The tables that name resources and hold numbered bundles of rewards and costs.
#pragma once

#include <string>

#include "config/Reward.h"
#include "config/Table.h"

// By type code.
struct ResPropertyRow {
  int id = 0;
  std::string name;
  int type = 0;  // the main type; 0 leaves it to the code's digits
  std::string discribe;
};

// Diamonds, coins and the other amounts that a player holds.
struct UserPropertyRow {
  int id = 0;
  std::string name;
  int quality = 0;
  std::string discribe;
  std::string icon;
};

struct RewardRow {
  int id = 0;
  Rewards rewardItems;
};

struct ConsumeRow {
  int id = 0;
  int type = 0;
  Rewards consumeItems;
};

struct MusicRow {
  int id = 0;
  std::string chineseName;
  std::string englishName;
  std::string musicPath;
};

// What something costs.
struct Consume {
  static constexpr int kAnyOne = 2;  // as `type`: one of the items is enough; any other type needs them all

  int type = 0;
  Rewards items;
};

namespace ConfigManager {

const Table<ResPropertyRow>& getResPropertyCfg(Game& game);
const Table<UserPropertyRow>& getUserPropertyCfg(Game& game);
const Table<RewardRow>& getRewardCfg(Game& game);
const Table<ConsumeRow>& getConsumeCfg(Game& game);
const Table<MusicRow>& getBGMusicCfg(Game& game);

// Both are empty for an id that has no row. A consume leaves out empty pieces, which ask for nothing.
Rewards getRewardById(Game& game, int rewardId);
Consume getConsumeById(Game& game, int consumeId);

}  // namespace ConfigManager
