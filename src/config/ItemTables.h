// The catalogue of bag items.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Reward.h"
#include "config/Table.h"

// One thing in a pack.
struct PackEntry {
  Reward reward;
  int profession = 0;  // whom it is for, in a pack that offers a choice
};

struct ItemRow {
  int id = 0;
  std::string name;
  int type = 0;  // an item type of Const_pb
  int levelLimit = 0;
  int profLimit = 0;
  std::int64_t price = 0;
  std::string needItem;
  std::vector<PackEntry> containItem;
  Rewards levelUpCost;
  double levelUpRate = 0;
  int levelUpItem = 0;  // what an upgrade turns it into; 0 at the top
  int strength = 0;
  int agility = 0;
  int intellect = 0;
  int stamina = 0;
  std::string icon;
  int levelUpCostMax = 0;  // the luck at which an upgrade is certain
  std::string description;
  int smeltCost = 0;
  int quality = 0;
  int jumpPage = 0;  // an activity id, or 0
  int soulStoneExp = 0;
  int skillExp = 0;
};

namespace ConfigManager {

const Table<ItemRow>& getItemCfg(Game& game);

}  // namespace ConfigManager
