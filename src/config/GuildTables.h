// The tables of the guild boss and the guild battle.
#pragma once

#include <cstdint>
#include <string>

#include "config/Reward.h"
#include "config/Table.h"

// Row types for the guild boss, bets and ranking rewards, each with a getter that returns a const
// reference to the whole table. Numbers start at 0. Boss experience, boss blood and the coin cost
// are 64-bit, so copying them into an int can lose digits.
struct AllianceBossRow {
  int id = 0;
  std::string bossName;
  int level = 0;
  std::int64_t bossExp = 0;
  int bossId = 0;
  std::int64_t bossBlood = 0;
};

struct ABBetRow {
  int group = 0;
  Rewards winReward;
  Rewards failReward;
  int costGold = 0;
  std::int64_t costCoins = 0;
};

struct ABRankRewardRow {
  int top = 0;
  std::string position;
  Rewards reward;
  std::string getKey;
  std::string gameType;
  std::string positionShow;
};

namespace ConfigManager {

const Table<AllianceBossRow>& getAllianceBossCfg(Game& game);
const Table<ABBetRow>& getABBetCfg(Game& game);
const Table<ABRankRewardRow>& getABRankRewardCfg(Game& game);

}  // namespace ConfigManager
