// What the bag shows: its tab, its filter and the two lists in their order. It lasts from one visit to the next.
#pragma once

#include <string>
#include <vector>

#include "equip/UserEquipManager.h"

enum class PackageTab { EQUIPMENT, GOODS };

struct PackageModel {
  // Godly pieces first; then by quality, part, score and id, each falling.
  void readEquipment(Game& game);
  // By rising item id.
  void readGoods(Game& game);
  std::string filterName(Game& game) const;

  PackageTab pageType = PackageTab::EQUIPMENT;
  EquipClass mainClass = EquipClass::All;
  int subClass = 0;
  PieceIds equipIds;
  std::vector<int> itemIds;
};
