// What the forging operations cost. The server works the same sums in doubles, in this order.
#pragma once

#include <cstdint>
#include <span>

#include "equip/UserEquip.h"

class Game;

namespace EquipCosts {

// All the experience that went into a piece or lies in a stone, by the godly attribute that it feeds.
struct GodlyExp {
  double first = 0;
  double second = 0;

  double total() const { return first + second; }
};

struct GodlyCost {
  double coins = 0;
  double items = 0;
};

// The essences for the next enhance level.
int64_t getItemNeedForEnhance(Game& game, const UserEquip& piece);
double getEnhanceCoinCost(int64_t itemCost);

GodlyExp getGodlyTotalExp(Game& game, const UserEquip& piece);
// A piece that the store doesn't hold is worth nothing.
GodlyExp getGodlyTotalExp(Game& game, const Fodder& fodder);

GodlyCost getSwallowCost(Game& game, std::span<const Fodder> fodder, const UserEquip& target);
double getExtendCoinCost(Game& game, const UserEquip& source, const UserEquip& target);
GodlyCost getCompoundCost(Game& game, const UserEquip& source, const UserEquip& target);

}  // namespace EquipCosts
