// The tables of the time-limited activities.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/Reward.h"
#include "config/Table.h"

struct GemCompoundRow {
  int orderId = 0;
  int oriGem = 0;
  Rewards redGem;
  Rewards greenGem;
  Rewards blueGem;
  Rewards yellowGem;
  int goalGem = 0;
  bool isHighest = false;
};

struct FindTreasureRow {
  int id = 0;
  int type = 0;
  Reward reward;
  int cost = 0;
};

struct RouletteRow {
  int id = 0;
  Rewards items;
};

struct RouletteShopRow {
  int id = 0;
  Rewards items;
  int score = 0;
};

// One prize of a lottery.
struct PrizeRow {
  int id = 0;
  Reward items;
};

struct TimeLimitPurchaseRow {
  int id = 0;
  int goodsId = 0;  // a reward id, whose first entry is the goods
  int originalPrice = 0;
  int salePrice = 0;
  int vipLimit = 0;
  int buyType = 0;
  int maxBuyTimes = 0;
};

struct TribeAwardRow {
  int id = 0;
  Rewards award;
  int luckyvalue = 0;
  int score = 0;
};

struct VipWelfareRow {
  int id = 0;  // the VIP level
  Rewards reward;
};

struct RankGiftRow {
  int id = 0;
  int type = 0;  // the board: 1 arena, 2 level
  std::string rank;
  Rewards rewards;
};

// The prizes of both boards, and of each on its own in id order.
struct RankGiftTable : Table<RankGiftRow> {
  explicit RankGiftTable(Game& game);

  std::vector<const RankGiftRow*> arena;
  std::vector<const RankGiftRow*> level;
};

namespace ConfigManager {

const Table<GemCompoundRow>& getGemCompoundCfg(Game& game);
const Table<FindTreasureRow>& getFindTreasureCfg(Game& game);
const Table<RouletteRow>& getRouletteCfg(Game& game);
const Table<RouletteShopRow>& getRouletteShopCfg(Game& game);
const Table<PrizeRow>& getLuckyBoxCfg(Game& game);
const Table<PrizeRow>& getTresureRaiderRewardCfg(Game& game);  // by row number, from 1
const Table<PrizeRow>& getTresureRaiderBoxCfg(Game& game);     // by row number, from 1
const Table<TimeLimitPurchaseRow>& getTimeLimitPurcgaseItem(Game& game);
const Table<TribeAwardRow>& getTribeAwardCfg(Game& game);
const Table<VipWelfareRow>& getVipWelfareCfg(Game& game);  // by row number, from 1
const RankGiftTable& getRankGiftCfg(Game& game);

// The first entry of a row of reward.txt, which is all that an offer or a preview shows of it.
std::optional<Reward> getFirstRewardById(Game& game, int rewardId);

}  // namespace ConfigManager
