// The tables of equipment, its upgrades and its suits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Reward.h"
#include "config/Table.h"

// A main attribute as the catalogue gives it.
struct AttrRange {
  int attrId = 0;
  int value = 0;
  int maximum = 0;
};

struct EquipRow {
  int id = 0;
  bool isOpen = false;
  std::string name;
  std::string partName;
  int part = 0;
  int quality = 0;
  int level = 0;
  std::vector<int> profession;  // who may wear it; 0 is anyone
  int smeltGain = 0;
  int forgeSmeltNeed = 0;
  std::int64_t washCoinCost = 0;
  std::vector<AttrRange> equipAttr;
  std::string icon;
  Rewards punchConsume;  // the price of each gem slot in turn
  int stepLevel = 0;
  int suitId = 0;          // 0 for none
  Rewards evolutionStuff;  // empty if it doesn't evolve
  int evolutionId = 0;
  int additionalAttr = 0;  // the total of its secondary attributes
};

// By attrId.
struct GodlyAttrRow {
  int id = 0;
  int attrId = 0;
  std::vector<int> enhanceAttrs;  // the bonus at whole-body enhance level 1, 2, ...
  int baseAttr = 0;
  int growAttr = 0;
};

struct EquipEnhanceAttrRow {
  int quality = 0;
  std::vector<int> mainAttr;  // the bonus at enhance level 1, 2, ..., in 1/10000
};

// By value and type joined with "_", as in "12_3".
struct EquipEnhanceWeightRow {
  int value = 0;
  int type = 0;  // what the value is: 1 enhance level, 2 quality, 3 equipment level, 4 part
  double weight = 0;
};

// The experience from a star to the next, for the first and the second godly attribute.
struct GodlyLevelExpRow {
  int level = 0;
  int exp = 0;
  int exp2 = 0;
};

// By hero level: the rating at which each attribute has half its full effect.
struct BattleParamRow {
  int level = 0;
  double Attr_105 = 0;
  double Attr_106 = 0;
  double Attr_107 = 0;
  double Attr_108 = 0;
  double Attr_111 = 0;
  double Attr_109 = 0;
  double Attr_110 = 0;
  double Attr_1007 = 0;
  double Attr_2103 = 0;
  double Attr_2104 = 0;
};

struct GodlyEquipRow {
  int id = 0;
  int equipId = 0;
  int attrCount = 0;
  int reputation = 0;
  int smeltValue = 0;
  int minLv = 0;
  int maxLv = 0;
};

struct SuitRow {
  int suitId = 0;
  std::string suitName;
  std::vector<int> equipIds;
  std::vector<int> conditions;  // how many pieces each bonus needs
  std::vector<int> attrIds;     // the bonuses, as keys of getSuitAtrrCfg
  int maxNum = 0;
};

struct SuitAttrRow {
  int id = 0;
  int type = 0;
  int upId = 0;
  int bonuses = 0;
  std::string describe;
};

struct SuitShowRow {
  int suitId = 0;
  std::string suitName;
  int suitType = 0;
  std::vector<int> equipIds;
};

namespace ConfigManager {

const Table<EquipRow>& getEquipCfg(Game& game);
const Table<GodlyAttrRow>& getGodlyAttrCfg(Game& game);
const Table<EquipEnhanceAttrRow>& getEquipEnhanceAttrCfg(Game& game);
const Table<EquipEnhanceWeightRow, std::string>& getEquipEnhanceWeightCfg(Game& game);
const Table<GodlyLevelExpRow>& getGoldlyLevelExpCfg(Game& game);
const Table<BattleParamRow>& getBattleParamCfg(Game& game);
const Table<GodlyEquipRow>& getGodlyEquipCanBuild(Game& game);  // by row number, from 1
const Table<SuitRow>& getSuitCfg(Game& game);
const Table<SuitAttrRow>& getSuitAtrrCfg(Game& game);  // by row number, from 1
const Table<SuitShowRow>& getSuitShowCfg(Game& game);  // by row number, from 1

}  // namespace ConfigManager
