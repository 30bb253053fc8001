/*
 * Fills the item catalogue. The two helpers take their cell from the same Cells as the read calls
 * around them, so these calls must stay in column order.
 */
#include "config/ItemTables.h"

#include "config/TableLoader.h"

namespace {

// "type_id_count_profession,..."
std::vector<PackEntry> readPack(Cells& cells) {
  std::vector<PackEntry> pack;
  // Parts 0 to 2 make the reward and part 3 the profession: 30000_60001_2_1 is two of item 60001
  // for profession 1, and without the last part the profession is 0.
  for (const NumberGroup& entry : cells.groups()) pack.push_back({entry.reward(), entry.intAt(3)});
  return pack;
}

// "maximum,step"; only the server needs the step.
int readMaximum(Cells& cells) {
  const std::vector<int> numbers = cells.list();
  // front needs a non-empty vector, so an empty list gives 0.
  return numbers.empty() ? 0 : numbers.front();
}

}  // namespace

namespace ConfigManager {

const Table<ItemRow>& getItemCfg(Game& game) {
  return getConfig<ItemRow>(game, "item.txt", [](Cells& cells, ItemRow& row) {
    cells.read(row.id, row.name, row.type, row.levelLimit, row.profLimit, row.price, row.needItem);
    row.containItem = readPack(cells);
    cells.read(Price{row.levelUpCost}, row.levelUpRate, row.levelUpItem, row.strength, row.agility, row.intellect,
               row.stamina, Path{row.icon});
    row.levelUpCostMax = readMaximum(cells);
    cells.read(row.description, row.smeltCost, row.quality, row.jumpPage, row.soulStoneExp, row.skillExp);
  });
}

}  // namespace ConfigManager
