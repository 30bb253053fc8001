/*
 * Loads the activity tables, each getter pairing a file with a function that reads one of its
 * rows. The arguments of cells.read stand in the order of the file's columns, since each takes the
 * next cell, so a column added or moved in a file must be added or moved here too. The rank gifts
 * have a table type of their own, which also sorts its rows by board while it is built.
 */
#include "config/ActivityTables.h"

#include "config/ResourceTables.h"
#include "config/TableLoader.h"
#include "runtime/Game.h"

namespace {

constexpr int kArenaBoard = 1;
constexpr int kLevelBoard = 2;

// Shared by the lucky box and both treasure raider tables, so a change of columns here affects all
// three files.
void readPrizeRow(Cells& cells, PrizeRow& row) { cells.read(row.id, row.items); }

void readRankGiftRow(Cells& cells, RankGiftRow& row) { cells.read(row.id, row.type, row.rank, row.rewards); }

}  // namespace

RankGiftTable::RankGiftTable(Game& game) : Table(game, "rankGift.txt") {
  ConfigManager::loadCfg(game, file().c_str(), readRankGiftRow, *this);
  // Walks the ids from 1 and stops at the first one missing, so they must have no gaps: with ids
  // 1, 2 and 4 the loop ends at 3, and row 4 joins neither list. The lists point at rows that the
  // table itself holds.
  for (int id = 1; const RankGiftRow* row = find(id); ++id) {
    if (row->type == kArenaBoard) arena.push_back(row);
    if (row->type == kLevelBoard) level.push_back(row);
  }
}

namespace ConfigManager {

const Table<GemCompoundRow>& getGemCompoundCfg(Game& game) {
  return getConfig<GemCompoundRow>(game, "GemCompound.txt", [](Cells& cells, GemCompoundRow& row) {
    // The four gem columns are wrapped in Price because they are written in the form of parseItem,
    // not as the groups that a plain Rewards field expects.
    cells.read(row.orderId, row.oriGem, Price{row.redGem}, Price{row.greenGem}, Price{row.blueGem},
               Price{row.yellowGem}, row.goalGem, row.isHighest);
  });
}

const Table<FindTreasureRow>& getFindTreasureCfg(Game& game) {
  return getConfig<FindTreasureRow>(game, "FindTreasure.txt", [](Cells& cells, FindTreasureRow& row) {
    cells.read(row.id, row.type, row.reward, row.cost);
  });
}

const Table<RouletteRow>& getRouletteCfg(Game& game) {
  return getConfig<RouletteRow>(game, "RouletteItems.txt",
                                [](Cells& cells, RouletteRow& row) { cells.read(row.id, row.items); });
}

const Table<RouletteShopRow>& getRouletteShopCfg(Game& game) {
  return getConfig<RouletteShopRow>(game, "RouletteShopItems.txt", [](Cells& cells, RouletteShopRow& row) {
    cells.read(row.id, row.items, row.score);
  });
}

const Table<PrizeRow>& getLuckyBoxCfg(Game& game) { return getConfig(game, "LuckyBox.txt", readPrizeRow); }

const Table<PrizeRow>& getTresureRaiderRewardCfg(Game& game) {
  // The row number is the key here, so the id read from the first cell doesn't decide how a row is
  // found.
  return getConfig(game, {"TreasureRaiderReward.txt", KeyedBy::kRowNumber}, readPrizeRow);
}

const Table<PrizeRow>& getTresureRaiderBoxCfg(Game& game) {
  return getConfig(game, {"TreasureRaiderBox.txt", KeyedBy::kRowNumber}, readPrizeRow);
}

const Table<TimeLimitPurchaseRow>& getTimeLimitPurcgaseItem(Game& game) {
  return getConfig<TimeLimitPurchaseRow>(game, "TimeLimitPurchase.txt", [](Cells& cells, TimeLimitPurchaseRow& row) {
    cells.read(row.id, row.goodsId, row.originalPrice, row.salePrice, row.vipLimit, row.buyType, row.maxBuyTimes);
  });
}

const Table<TribeAwardRow>& getTribeAwardCfg(Game& game) {
  return getConfig<TribeAwardRow>(game, "TribeAward.txt", [](Cells& cells, TribeAwardRow& row) {
    cells.read(row.id, row.award, row.luckyvalue, row.score);
  });
}

const Table<VipWelfareRow>& getVipWelfareCfg(Game& game) {
  return getConfig<VipWelfareRow>(game, {"VipWelfare.txt", KeyedBy::kRowNumber},
                                  [](Cells& cells, VipWelfareRow& row) { cells.read(row.id, row.reward); });
}

const RankGiftTable& getRankGiftCfg(Game& game) { return game.use<RankGiftTable>(); }

std::optional<Reward> getFirstRewardById(Game& game, int rewardId) {
  const Rewards rewards = getRewardById(game, rewardId);
  // An unfilled first entry counts as no reward, so callers have one case to test. The entry is
  // returned as a copy, because the list ends with this function.
  return rewards.empty() || rewards.front().isEmpty() ? std::nullopt : std::optional(rewards.front());
}

}  // namespace ConfigManager
