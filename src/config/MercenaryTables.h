// The tables of mercenary stars and halos.
#pragma once

#include <string>

#include "config/Table.h"

// One row a mercenary and star, with coefficients in hundredths. Ids run from 1 without gaps.
struct MercenaryStarRow {
  int id = 0;
  int roleId = 0;
  int stepLevel = 0;
  int exp = 0;
  double hitCoe = 0;
  double dodgeCoe = 0;
  double critCoe = 0;
  double tenacityCoe = 0;
  double phyResistanceCoe = 0;
  double magResistanceCoe = 0;
  double hpCoe = 0;
  double harmCoe = 0;
  double magicCoe = 0;
};

struct RingRow {
  int ringId = 0;
  int merId = 0;
  int starLimit = 0;
  int consume = 0;
  std::string name;
  std::string discribe;
  std::string icon;
  std::string condition;
};

// By itemId * 100 + level.
struct RingLevelRow {
  int index = 0;
  int itemId = 0;
  std::string discribe;
  int level = 0;
  int exp = 0;
};

namespace ConfigManager {

const Table<MercenaryStarRow>& getMercenaryUpStepTable(Game& game);
const Table<RingRow>& getMercenaryRingCfg(Game& game);
const Table<RingLevelRow>& getRingLevelConfig(Game& game);

}  // namespace ConfigManager
