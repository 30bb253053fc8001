/*
 * Loads the star, ring and ring level tables, each through a lambda that reads one row's cells in
 * column order into the fields of its struct.
 */
#include "config/MercenaryTables.h"

#include "config/TableLoader.h"

namespace ConfigManager {

const Table<MercenaryStarRow>& getMercenaryUpStepTable(Game& game) {
  return getConfig<MercenaryStarRow>(game, "starLevelExp.txt", [](Cells& cells, MercenaryStarRow& row) {
    // The nine coefficients are all doubles, so two in the wrong order still compile and give
    // wrong values silently.
    cells.read(row.id, row.roleId, row.stepLevel, row.exp, row.hitCoe, row.dodgeCoe, row.critCoe, row.tenacityCoe,
               row.phyResistanceCoe, row.magResistanceCoe, row.hpCoe, row.harmCoe, row.magicCoe);
  });
}

const Table<RingRow>& getMercenaryRingCfg(Game& game) {
  return getConfig<RingRow>(game, "ring.txt", [](Cells& cells, RingRow& row) {
    // The icon alone is wrapped in Path.
    cells.read(row.ringId, row.merId, row.starLimit, row.consume, row.name, row.discribe, Path{row.icon},
               row.condition);
  });
}

const Table<RingLevelRow>& getRingLevelConfig(Game& game) {
  return getConfig<RingLevelRow>(game, "ringlevel.txt", [](Cells& cells, RingLevelRow& row) {
    cells.read(row.index, row.itemId, row.discribe, row.level, row.exp);
  });
}

}  // namespace ConfigManager
