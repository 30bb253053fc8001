/*
 * Ties the skill, buff and slot files to their row types through getConfig. The two slot tables
 * share one row type and one reader. The skill order and passive skill tables are keyed by row
 * number, so their rows can't be looked up by the id field.
 */
#include "config/SkillTables.h"

#include "config/TableLoader.h"

namespace {

// Being a plain function, it lets getConfig deduce the row type, which the calls with a lambda
// have to name.
void readSkillOpenRow(Cells& cells, SkillOpenRow& row) { cells.read(row.id, row.openLevel); }

}  // namespace

namespace ConfigManager {

const Table<SkillRow>& getSkillCfg(Game& game) {
  return getConfig<SkillRow>(game, "skill.txt", [](Cells& cells, SkillRow& row) {
    cells.read(row.id, row.name, row.profession, row.openLevel, row.costMP, row.coldRound, row.skillScript,
               row.describe, row.icon, row.battleAction, row.battleRecord, row.roleId);
  });
}

const Table<SkillNameRow>& getSkillNameCfg(Game& game) {
  return getConfig<SkillNameRow>(game, "skillName.txt",
                                 [](Cells& cells, SkillNameRow& row) { cells.read(row.id, row.skillName); });
}

const Table<BuffRow>& getBuffCfg(Game& game) {
  return getConfig<BuffRow>(game, "buff.txt",
                            [](Cells& cells, BuffRow& row) { cells.read(row.id, row.name, row.isAdd); });
}

const Table<SkillOpenRow>& getSkillOpenCfg(Game& game) { return getConfig(game, "SkillOpenCfg.txt", readSkillOpenRow); }

// Same layout as the hero table, but openLevel counts stars here, so the two tables aren't
// interchangeable.
const Table<SkillOpenRow>& getMercenarySkillOpenCfg(Game& game) {
  return getConfig(game, "MercenarySkillOpenCfg.txt", readSkillOpenRow);
}

const Table<SkillEnhanceRow>& getSkillEnhanceCfg(Game& game) {
  return getConfig<SkillEnhanceRow>(game, "skillEnhance.txt", [](Cells& cells, SkillEnhanceRow& row) {
    // The id already combines two of the other fields: skillItemId 12 at level 3 has id 120003.
    cells.read(row.id, row.skillItemId, row.level, row.name, row.type, row.profession, row.openLevel, row.seLevel,
               row.exp, Path{row.icon}, row.describe, row.costMP, row.costItem);
  });
}

const Table<SkillOrderRow>& getSkillOperCfg(Game& game) {
  // With row numbers as keys, walking the table follows the file's order, and rows that share an
  // id don't replace each other.
  return getConfig<SkillOrderRow>(game, {"SkillOrder.txt", KeyedBy::kRowNumber}, [](Cells& cells, SkillOrderRow& row) {
    cells.read(row.id, row.skillItemId, row.profession);
  });
}

const Table<PassiveSkillRow>& getStaticSkillCfg(Game& game) {
  // find(3) gives the third row, whatever its id says; to search by id or profession, walk the
  // rows.
  return getConfig<PassiveSkillRow>(
      game, {"skillPassive.txt", KeyedBy::kRowNumber}, [](Cells& cells, PassiveSkillRow& row) {
        cells.read(row.id, row.profession, row.name, row.description, row.tip, row.icon, row.baseAttr1, row.addAttr1,
                   row.baseAttr2, row.addAttr2, row.mainPagedes);
      });
}

}  // namespace ConfigManager
