// Lookups in the item catalogue. None fails: an item without a row reads as "", 0 and empty lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ItemTables.h"

namespace ItemManager {

// An empty row (id 0) when there is none.
const ItemRow& getItemCfgById(Game& game, int itemId);

// Any column: `getAttrById(game, id, &ItemRow::description)`.
template <class Column>
Column getAttrById(Game& game, int itemId, Column ItemRow::*column) {
  return getItemCfgById(game, itemId).*column;
}

// Nothing for an item without a row, since 0 is a type.
std::optional<int> getTypeById(Game& game, int itemId);
int getQualityById(Game& game, int itemId);
std::string getIconById(Game& game, int itemId);
std::string getNameById(Game& game, int itemId);
std::int64_t getPriceById(Game& game, int itemId);
int getSmeltNeedById(Game& game, int itemId);

Rewards getLevelUpCost(Game& game, int itemId);
int getLevelUpTarget(Game& game, int itemId);
int getLevelUpCostMax(Game& game, int itemId);

// The stat that a gem adds, as a picture and as "Agility +12".
std::optional<std::string> getGemSmallIcon(Game& game, int itemId);
std::string getGemAttrString(Game& game, int itemId);

// The contents of a pack; empty for any other item.
Rewards getContainCfg(Game& game, int itemId);
// The same with the profession that each entry is for.
std::vector<PackEntry> getSuitContainCfg(Game& game, int itemId);

// The item that the soul-stone page opens on. Selecting none throws.
void setNowSelectItem(Game& game, std::optional<int> itemId);
std::optional<int> getNowSelectItem(Game& game);

}  // namespace ItemManager
