// What upgrading a gem or a soul stone costs, against what the player has.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class Game;

struct ItemUpgradeCost {
  std::string name;
  std::int64_t needed = 0;
  std::int64_t owned = 0;
  bool isCurrency = false;

  // " 3 (own 14)"
  std::string amounts(Game& game) const;
};

// The currency first, then the item. A part that the resource catalogue lacks is left out.
std::vector<ItemUpgradeCost> upgradeCostsOf(Game& game, int itemId);

// How many upgrades the player can pay for. A cost that takes no item, or nothing of one of its parts, gives 0.
std::int64_t judgeCount(std::span<const ItemUpgradeCost> costs);
