/*
 * Reads the equipment files into their row types. The readers take cells from left to right and
 * the position lives in Cells, so a helper can read the middle of a row and let cells.read go on
 * after it. The order of the arguments is therefore the order of the columns. Where a KeyedBy
 * value is given, it decides what a search in that table has to pass: a column, two joined columns
 * or the row's number.
 */
#include "config/EquipTables.h"

#include "config/TableLoader.h"

namespace {

// Must match the bonus columns of Suit.txt. The column after them is maxNum, so a wrong count
// would make one be read as the other.
constexpr int kSuitBonusColumns = 5;

// A piece that names no attribute, such as an empty cell, adds none.
std::vector<AttrRange> readAttrs(Cells& cells) {
  std::vector<AttrRange> attrs;
  for (const NumberGroup& entry : cells.groups()) {
    // Blank pieces have to go, because bestMainAttribute takes a list of exactly two as a damage
    // range and an empty entry would change the count.
    if (entry.intAt(0) != 0) attrs.push_back({entry.intAt(0), entry.intAt(1), entry.intAt(2)});
  }
  return attrs;
}

// A suit with fewer bonuses than columns has "nil" in the rest.
std::vector<int> readSuitBonuses(Cells& cells) {
  std::vector<int> bonuses;
  for (int column = 0; column < kSuitBonusColumns; ++column) {
    // The loop goes on after a "nil", so the position ends at the column after the bonuses. Later
    // bonuses move up: 10, nil, 12 becomes 10, 12, and 12 then pairs with the second condition.
    // The "nil" cells therefore belong at the end.
    if (const std::optional<int> id = cells.numberIfAny()) bonuses.push_back(*id);
  }
  return bonuses;
}

}  // namespace

namespace ConfigManager {

const Table<EquipRow>& getEquipCfg(Game& game) {
  return getConfig<EquipRow>(game, "equip.txt", [](Cells& cells, EquipRow& row) {
    cells.read(row.id, row.isOpen, row.name, row.partName, row.part, row.quality, row.level, row.profession,
               row.smeltGain, row.forgeSmeltNeed, row.washCoinCost);
    // This has to stay between the two reads, as each step starts at the cell where the one before
    // it stopped.
    row.equipAttr = readAttrs(cells);
    // Empty pieces stay in punchConsume, since the place of a price tells its socket. Removing
    // them would shift the later prices to earlier sockets.
    cells.read(Path{row.icon}, row.punchConsume, row.stepLevel, row.suitId, row.evolutionStuff, row.evolutionId,
               row.additionalAttr);
    // "0" marks a piece that doesn't evolve, and an empty piece asks for nothing.
    std::erase_if(row.evolutionStuff, &Reward::isEmpty);
  });
}

const Table<GodlyAttrRow>& getGodlyAttrCfg(Game& game) {
  // Callers hold an attribute id and not the row's own id, so the second column is the key.
  return getConfig<GodlyAttrRow>(game, {"godlyAttr.txt", KeyedBy::kSecondColumn}, [](Cells& cells, GodlyAttrRow& row) {
    cells.read(row.id, row.attrId, row.enhanceAttrs, row.baseAttr, row.growAttr);
  });
}

const Table<EquipEnhanceAttrRow>& getEquipEnhanceAttrCfg(Game& game) {
  return getConfig<EquipEnhanceAttrRow>(
      game, "equipStrength.txt", [](Cells& cells, EquipEnhanceAttrRow& row) { cells.read(row.quality, row.mainAttr); });
}

const Table<EquipEnhanceWeightRow, std::string>& getEquipEnhanceWeightCfg(Game& game) {
  // Both columns are needed to tell quality 4 from part 4, for example, and joining them makes the
  // key a string.
  return getConfig<EquipEnhanceWeightRow, std::string>(
      game, {"equipStrengthRatio.txt", KeyedBy::kFirstTwoColumns},
      [](Cells& cells, EquipEnhanceWeightRow& row) { cells.read(row.value, row.type, row.weight); });
}

const Table<GodlyLevelExpRow>& getGoldlyLevelExpCfg(Game& game) {
  return getConfig<GodlyLevelExpRow>(
      game, "godlyLevelExp.txt", [](Cells& cells, GodlyLevelExpRow& row) { cells.read(row.level, row.exp, row.exp2); });
}

const Table<BattleParamRow>& getBattleParamCfg(Game& game) {
  return getConfig<BattleParamRow>(game, "battleParameter.txt", [](Cells& cells, BattleParamRow& row) {
    // Attr_111 comes before Attr_109 and Attr_110, so the order isn't numeric. All ten are
    // doubles, and sorting them would compile but mix up the ratings.
    cells.read(row.level, row.Attr_105, row.Attr_106, row.Attr_107, row.Attr_108, row.Attr_111, row.Attr_109,
               row.Attr_110, row.Attr_1007, row.Attr_2103, row.Attr_2104);
  });
}

const Table<GodlyEquipRow>& getGodlyEquipCanBuild(Game& game) {
  return getConfig<GodlyEquipRow>(game, {"godlyEquip.txt", KeyedBy::kRowNumber}, [](Cells& cells, GodlyEquipRow& row) {
    cells.read(row.id, row.equipId, row.attrCount, row.reputation, row.smeltValue, row.minLv, row.maxLv);
  });
}

const Table<SuitRow>& getSuitCfg(Game& game) {
  // If a suit id occurs again further down, the first row is the one that counts.
  return getConfig<SuitRow>(game, {"Suit.txt", KeyedBy::kFirstColumn, Repeats::kFirstWins},
                            [](Cells& cells, SuitRow& row) {
                              cells.read(row.suitId, row.suitName, row.equipIds, row.conditions);
                              row.attrIds = readSuitBonuses(cells);
                              cells.read(row.maxNum);
                            });
}

const Table<SuitAttrRow>& getSuitAtrrCfg(Game& game) {
  // The attrIds of a SuitRow are row numbers in this file. Inserting a row in the middle shifts
  // the bonuses of suits that point past it, whatever the id column says.
  return getConfig<SuitAttrRow>(game, {"SuitAttr.txt", KeyedBy::kRowNumber}, [](Cells& cells, SuitAttrRow& row) {
    cells.read(row.id, row.type, row.upId, row.bonuses, row.describe);
  });
}

const Table<SuitShowRow>& getSuitShowCfg(Game& game) {
  return getConfig<SuitShowRow>(game, {"suitShow.txt", KeyedBy::kRowNumber}, [](Cells& cells, SuitShowRow& row) {
    cells.read(row.suitId, row.suitName, row.suitType, row.equipIds);
  });
}

}  // namespace ConfigManager
