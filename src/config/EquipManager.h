// The equipment catalogue: what the tables say about a kind of equipment. `equipId` is always a row of equip.txt.
// No lookup fails: a missing row reads as "" and 0. The rules that depend on the hero are in "equip/WearRules.h".
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "config/EquipTables.h"

class Game;
class Node;

namespace EquipManager {

// An empty row (id 0) when there is none.
const EquipRow& getEquipCfgById(Game& game, int equipId);

std::string getNameById(Game& game, int equipId);
std::string getIconById(Game& game, int equipId);
std::string getPartNameById(Game& game, int equipId);
int getPartById(Game& game, int equipId);
int getQualityById(Game& game, int equipId);
int getLevelById(Game& game, int equipId);
int getSuitIdById(Game& game, int equipId);
int getEquipStepById(Game& game, int equipId);
int64_t getBaptizeCost(Game& game, int equipId);
int64_t getSmeltNeedById(Game& game, int equipId);
int64_t getSmeltGainById(Game& game, int equipId);
// What opening gem socket `pos` (1 to 4) costs; nothing when it is free.
std::optional<Reward> getPunchConsume(Game& game, int equipId, int pos);

// The first profession listed, a mercenary's read as the hero's; 0 when anyone may wear it.
int getProfessionById(Game& game, int equipId);
std::string getOccupationIconById(Game& game, int equipId);
bool isDressableWithProfession(Game& game, int equipId, int professionId);
bool canBeBaptized(Game& game, int equipId);
bool canBeEmbed(Game& game, int equipId);
bool hasStepStar(Game& game, int equipId);

// The bonus of the main attributes at an enhance level, in hundredths of a percent.
int getAttrAddVAl(Game& game, int quality, int level);
double getWeightByIdAndType(Game& game, int value, int type);
double getWeightByPart(int part);
// The experience from `star` to the next; 1 without a row.
int64_t getExpNeedForLevelUp(Game& game, int star, bool isAttr2 = false);
// The effect layout of a forged piece with `count` godly attributes.
std::string getGodlyAni(int count);

// `Const_pb::PRIMARY_ATTR`, `SECONDARY_ATTR` or `GODLY_ATTR`.
int getAttrGrade(int attrId);
// Godly values are hundredths of a percent, except for these.
bool isGodlyAttrPureNum(int attrId);
// 1250 reads "12.5%"; a plain number, and 0, read as they are.
std::string getGodlyAttrString(int attrId, int64_t value);
std::string getStarAttrByLevel(Game& game, int attrId, int star);
// The bonus at a whole-body enhance level; "0" when that level has none.
std::string getActiveValByLevel(Game& game, int attrId, int level);

// Describes main attributes as they stand at an enhance level.
std::string getAttrLangStr(Game& game, std::span<const AttrRange> attributes, std::string_view glue = " ",
                           int strength = 0, int quality = 0);
std::string getInitAttr(Game& game, int equipId, std::string_view glue = " ", int strength = 0, int quality = 0);
// The godly attributes of a piece forged with `count` (1 or 2) of them.
std::string getGodlyAttr(Game& game, int equipId, int count = 1, std::string_view glue = "\n");
// "Lv.60 Name", plain.
std::string getLevelName(Game& game, int equipId);
// The rich text of a kind of equipment that nobody owns yet.
std::string getDesciptionWithEquipInfo(Game& game, const EquipRow& row);

// Puts the step star the configured distance to the right of (x, y). `star` may be null.
void setStarPosition(Game& game, Node* star, bool visible, float x, float y);

}  // namespace EquipManager
