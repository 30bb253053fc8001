/*
 * Reads single columns of the item table and turns some of them into what pages display. Nearly
 * all lookups go through getItemCfgById, whose empty row spares the callers a check for missing
 * items. Apart from the table there is one piece of state, the selected item, which is kept per
 * game and not in a global.
 */
#include "item/ItemManager.h"

#include <fmt/core.h>

#include <stdexcept>

#include "config/GameConfig.h"
#include "config/RowOrEmpty.h"
#include "protobuf/Const_pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"

namespace {

// Its own type, local to this file, serves as the key for game.use, so other code reaches the
// value only through the two functions at the end.
struct Selection {
  std::optional<int> itemId;
};

struct GemStat {
  int attrId;
  int value;
};

// Returns the first positive stat in the order strength, agility, intellect, stamina. A row with
// agility 12 and stamina 5 therefore counts as an agility gem, and a row without a positive stat
// gives nothing.
std::optional<GemStat> gemStatOf(const ItemRow& item) {
  for (const GemStat& stat : {GemStat{Const_pb::STRENGHT, item.strength}, GemStat{Const_pb::AGILITY, item.agility},
                              GemStat{Const_pb::INTELLECT, item.intellect}, GemStat{Const_pb::STAMINA, item.stamina}}) {
    if (stat.value > 0) return stat;
  }
  return std::nullopt;
}

}  // namespace

namespace ItemManager {

const ItemRow& getItemCfgById(Game& game, int itemId) {
  return rowOrEmpty(ConfigManager::getItemCfg(game).find(itemId));
}

std::optional<int> getTypeById(Game& game, int itemId) {
  // Looks at the row pointer directly, because the empty row would make a missing item look like
  // one of type 0.
  const ItemRow* row = ConfigManager::getItemCfg(game).find(itemId);
  return row ? std::optional(row->type) : std::nullopt;
}

int getQualityById(Game& game, int itemId) { return getItemCfgById(game, itemId).quality; }
std::string getIconById(Game& game, int itemId) { return getItemCfgById(game, itemId).icon; }
std::string getNameById(Game& game, int itemId) { return getItemCfgById(game, itemId).name; }
std::int64_t getPriceById(Game& game, int itemId) { return getItemCfgById(game, itemId).price; }
int getSmeltNeedById(Game& game, int itemId) { return getItemCfgById(game, itemId).smeltCost; }
Rewards getLevelUpCost(Game& game, int itemId) { return getItemCfgById(game, itemId).levelUpCost; }
int getLevelUpTarget(Game& game, int itemId) { return getItemCfgById(game, itemId).levelUpItem; }
int getLevelUpCostMax(Game& game, int itemId) { return getItemCfgById(game, itemId).levelUpCostMax; }

std::optional<std::string> getGemSmallIcon(Game& game, int itemId) {
  const auto stat = gemStatOf(getItemCfgById(game, itemId));
  return stat ? std::optional(GameConfig::Image::GemIcon(stat->attrId)) : std::nullopt;
}

std::string getGemAttrString(Game& game, int itemId) {
  const auto stat = gemStatOf(getItemCfgById(game, itemId));
  return stat ? fmt::format("{} +{}", common::getAttrName(game, stat->attrId), stat->value) : "";
}

Rewards getContainCfg(Game& game, int itemId) {
  Rewards contents;
  // Drops the profession of each entry and keeps the order. The "0" marker is already filtered out
  // by getSuitContainCfg.
  for (const PackEntry& entry : getSuitContainCfg(game, itemId)) contents.push_back(entry.reward);
  return contents;
}

std::vector<PackEntry> getSuitContainCfg(Game& game, int itemId) {
  const auto& contents = getItemCfgById(game, itemId).containItem;
  // The table writes "0" for no contents.
  if (contents.size() == 1 && contents.front().reward == Reward{}) return {};
  return contents;
}

// Throws before storing, so a failed call leaves the earlier selection in place.
void setNowSelectItem(Game& game, std::optional<int> itemId) {
  if (!itemId) throw std::invalid_argument("no Item Selected");
  game.use<Selection>().itemId = itemId;
}

std::optional<int> getNowSelectItem(Game& game) { return game.use<Selection>().itemId; }

}  // namespace ItemManager
