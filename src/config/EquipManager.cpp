/*
 * Answers questions about a kind of equipment from the tables and turns its attributes into text.
 * The lookups by piece go through getEquipCfgById, so an unknown id flows on as 0 and "" and needs
 * no null check. Attribute values take one of two paths: godly ones are formatted as percentages
 * unless they are plain numbers, and the rest are whole numbers raised by the enhance bonus. The
 * full description combines these results with EquipLines. Nothing is kept here between calls.
 */
#include "config/EquipManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "config/EquipLines.h"
#include "config/GameConfig.h"
#include "config/RowOrEmpty.h"
#include "host/scene/Node.h"
#include "host/services/VaribleManager.h"
#include "protobuf/Const_pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"

namespace EquipManager {
namespace {

constexpr int kLastPrimaryAttr = 100;
constexpr int kLastSecondaryAttr = 1000;
constexpr double kDefaultStarDistance = 40;

// Entry `number` of a list that counts from 1; 0 beyond its ends.
int entryOf(std::span<const int> list, int number) {
  // Numbers count from 1 and the list from 0, so without this test a level or part of 0 would read
  // before the list.
  return number >= 1 && number <= std::ssize(list) ? list[number - 1] : 0;
}

std::string attributeText(Game& game, int attrId, int64_t value) {
  return common::getLanguageString(game, "@EquipAttrVal", common::getAttrName(game, attrId), value);
}

// The divisor is a double so that the fraction survives until it is rounded up: 10 divided by 4 is
// 2.5 and gives 3, where integer division would give 2.
int64_t divideUp(int amount, double divisor) { return common::floorToInt(std::ceil(amount / divisor)); }

// What a description shows for the main attribute, and what that attribute adds to the score. The
// two may differ, as they do for HP and MP.
struct MainAttribute {
  std::string text;
  int64_t score = 0;
};

// Exactly two attributes are read as one damage range, and both maximums go into the text and the
// score: 120 and 180 score 300. With any other number of attributes only the first counts. An
// empty list gives no text and a score of 0.
MainAttribute bestMainAttribute(Game& game, const std::vector<AttrRange>& attributes) {
  if (attributes.empty()) return {};
  const AttrRange& first = attributes.front();
  if (attributes.size() == 2) {
    const int most = attributes.back().maximum;
    return {common::getLanguageString(game, "@EquipDMGVal", first.maximum, most), int64_t{first.maximum} + most};
  }
  // HP and MP score a tenth of their amount, rounded up, while the text shows it in full: 1205
  // scores 121.
  const bool isPool = first.attrId == Const_pb::HP || first.attrId == Const_pb::MP;
  return {attributeText(game, first.attrId, first.maximum), isPool ? divideUp(first.maximum, 10) : first.maximum};
}

}  // namespace

const EquipRow& getEquipCfgById(Game& game, int equipId) {
  return rowOrEmpty(ConfigManager::getEquipCfg(game).find(equipId));
}

std::string getNameById(Game& game, int equipId) { return getEquipCfgById(game, equipId).name; }
std::string getIconById(Game& game, int equipId) { return getEquipCfgById(game, equipId).icon; }
std::string getPartNameById(Game& game, int equipId) { return getEquipCfgById(game, equipId).partName; }
int getPartById(Game& game, int equipId) { return getEquipCfgById(game, equipId).part; }
int getQualityById(Game& game, int equipId) { return getEquipCfgById(game, equipId).quality; }
int getLevelById(Game& game, int equipId) { return getEquipCfgById(game, equipId).level; }
int getSuitIdById(Game& game, int equipId) { return getEquipCfgById(game, equipId).suitId; }
int getEquipStepById(Game& game, int equipId) { return getEquipCfgById(game, equipId).stepLevel; }
int64_t getBaptizeCost(Game& game, int equipId) { return getEquipCfgById(game, equipId).washCoinCost; }
int64_t getSmeltNeedById(Game& game, int equipId) { return getEquipCfgById(game, equipId).forgeSmeltNeed; }
int64_t getSmeltGainById(Game& game, int equipId) { return getEquipCfgById(game, equipId).smeltGain; }

std::optional<Reward> getPunchConsume(Game& game, int equipId, int pos) {
  // Positions count from 1, so with two prices `pos` 2 reads prices[1], and `pos` 3 lies beyond
  // the list and costs nothing.
  const Rewards& prices = getEquipCfgById(game, equipId).punchConsume;
  // An empty piece, such as an empty cell, leaves its slot free.
  if (pos < 1 || pos > std::ssize(prices) || prices[pos - 1].isEmpty()) return std::nullopt;
  return prices[pos - 1];
}

// The remainder drops the 1000 that marks a mercenary, so 1002 and 2 both give 2. An empty list,
// such as a missing row has, gives 0.
int getProfessionById(Game& game, int equipId) { return entryOf(getEquipCfgById(game, equipId).profession, 1) % 100; }

std::string getOccupationIconById(Game& game, int equipId) {
  return GameConfig::ProfessionIcon(getProfessionById(game, equipId));
}

// Compares whole codes, without the reduction of getProfessionById, so a listed 1002 doesn't admit
// profession 2. A listed 0 admits everyone, but an empty list admits no one.
bool isDressableWithProfession(Game& game, int equipId, int professionId) {
  return std::ranges::any_of(getEquipCfgById(game, equipId).profession,
                             [&](int code) { return code == 0 || code == professionId; });
}

bool canBeBaptized(Game& game, int equipId) { return getBaptizeCost(game, equipId) > 0; }
bool canBeEmbed(Game& game, int equipId) { return getLevelById(game, equipId) >= GameConfig::OpenLevel::EmbedGem; }
bool hasStepStar(Game& game, int equipId) { return getEquipStepById(game, equipId) == GameConfig::ShowStepStar; }

// The quality picks the row and the level the entry in it. Level 0 and levels beyond the list give
// no bonus.
int getAttrAddVAl(Game& game, int quality, int level) {
  const EquipEnhanceAttrRow* row = ConfigManager::getEquipEnhanceAttrCfg(game).find(quality);
  return row ? entryOf(row->mainAttr, level) : 0;
}

double getWeightByIdAndType(Game& game, int value, int type) {
  // The value must come before the type, as the table joins its first two columns in that order. A
  // pair without a row weighs 0.
  const auto* row = ConfigManager::getEquipEnhanceWeightCfg(game).find(fmt::format("{}_{}", value, type));
  return row ? row->weight : 0;
}

double getWeightByPart(int part) { return GameConfig::EquipPartWeight(part); }

int64_t getExpNeedForLevelUp(Game& game, int star, bool isAttr2) {
  const GodlyLevelExpRow* row = ConfigManager::getGoldlyLevelExpCfg(game).find(star);
  // A fallback of 1 can still serve as a divisor. The value of a row that exists is returned as it
  // stands.
  if (!row) return 1;
  return isAttr2 ? row->exp2 : row->exp;
}

std::string getGodlyAni(int count) {
  // A piece forged with one godly attribute always has the second.
  return count > 1 ? GameConfig::GodlyEquipAni::Double : GameConfig::GodlyEquipAni::Second;
}

// Each limit belongs to the lower grade: 100 is primary, 101 and 1000 are secondary, and 1001 is
// godly.
int getAttrGrade(int attrId) {
  if (attrId > kLastSecondaryAttr) return Const_pb::GODLY_ATTR;
  return attrId > kLastPrimaryAttr ? Const_pb::SECONDARY_ATTR : Const_pb::PRIMARY_ATTR;
}

bool isGodlyAttrPureNum(int attrId) {
  // Integer division puts a whole block of a hundred ids in one family, and BUFF_AVOID_ARMOR is
  // tested on its own.
  return attrId / 100 == GameConfig::GodlyAttrPureNum || attrId == Const_pb::BUFF_AVOID_ARMOR;
}

std::string getGodlyAttrString(int attrId, int64_t value) {
  if (value == 0 || isGodlyAttrPureNum(attrId)) return std::to_string(value);
  // One decimal is kept, so 1234 becomes 12.34 and reads "12.3%".
  return fmt::format("{:.1f}%", static_cast<double>(value) / 100);
}

std::string getStarAttrByLevel(Game& game, int attrId, int star) {
  const GodlyAttrRow* row = ConfigManager::getGodlyAttrCfg(game).lookup(attrId);
  // Growth counts from star 1: a base of 500 and a growth of 50 give 500 + 2 * 50 = 600 at star 3,
  // or "6.0%" for a percentage. The star is widened first so that the product is computed in 64
  // bits. Without a row the text is empty, where getActiveValByLevel gives "0".
  return row ? getGodlyAttrString(attrId, row->baseAttr + (int64_t{star} - 1) * row->growAttr) : "";
}

std::string getActiveValByLevel(Game& game, int attrId, int level) {
  const GodlyAttrRow* row = ConfigManager::getGodlyAttrCfg(game).find(attrId);
  return getGodlyAttrString(attrId, row ? entryOf(row->enhanceAttrs, level) : 0);
}

std::string getAttrLangStr(Game& game, std::span<const AttrRange> attributes, std::string_view glue, int strength,
                           int quality) {
  // The ratio is in ten-thousandths. At 2500 a value of 25 becomes 25 * 1.25 = 31.25 and shows as
  // 31. The default strength of 0 finds no entry and leaves values as they are.
  const double ratio = getAttrAddVAl(game, quality, strength);
  std::vector<std::string> texts;
  for (const auto& [attrId, value, maximum] : attributes) {
    // Skipping the entry here, and not adding an empty text, keeps stray glue out of the result.
    if (value <= 0) continue;
    // Enhancing doesn't raise a godly percentage. A godly plain number goes the other way and gets
    // the bonus like a primary value.
    const bool isPercentage = getAttrGrade(attrId) == Const_pb::GODLY_ATTR && !isGodlyAttrPureNum(attrId);
    const std::string amount = isPercentage ? getGodlyAttrString(attrId, value)
                                            : std::to_string(common::floorToInt(value * (1 + ratio / 10000)));
    texts.push_back(common::getAttrName(game, attrId) + " +" + amount);
  }
  return fmt::to_string(fmt::join(texts, glue));
}

// This shows the `value` of each catalogue range, while getDesciptionWithEquipInfo shows the
// `maximum`.
std::string getInitAttr(Game& game, int equipId, std::string_view glue, int strength, int quality) {
  return getAttrLangStr(game, getEquipCfgById(game, equipId).equipAttr, glue, strength, quality);
}

// The part picks one attribute from each of two lists. A count of 1 gives the entry of the second
// list alone, and a count of 2 puts the entry of the first list before it. Values are those of
// level 1. Any other count, or a piece without a part, gives "".
std::string getGodlyAttr(Game& game, int equipId, int count, std::string_view glue) {
  const int part = getPartById(game, equipId);
  if (count < 1 || count > 2 || part == 0) return "";
  const auto line = [&](std::span<const int> attrIdsByPart) {
    const int attrId = entryOf(attrIdsByPart, part);
    return common::getAttrName(game, attrId) + " +" + getActiveValByLevel(game, attrId, 1);
  };
  const std::string second = line(GameConfig::Part2GodlyAttr_2);
  return count == 2 ? line(GameConfig::Part2GodlyAttr_1).append(glue) + second : second;
}

std::string getLevelName(Game& game, int equipId) {
  return common::getLanguageString(game, "@LevelName", getLevelById(game, equipId), getNameById(game, equipId));
}

std::string getDesciptionWithEquipInfo(Game& game, const EquipRow& row) {
  const MainAttribute main = bestMainAttribute(game, row.equipAttr);
  EquipLines lines(game, row.id, EquipForm::full);
  lines.addSuitName(0);
  lines.addProfession();
  lines.addScore(main.score + row.additionalAttr);
  lines.add(lines.attributeLine(Const_pb::PRIMARY_ATTR, main.text));
  // The total is spread evenly over this run of ids, a quarter each and rounded up, so the divisor
  // must change if the run does. A total of 90 shows 23 on each line, while the score above counts
  // exactly 90.
  for (int attrId = Const_pb::STRENGHT; attrId <= Const_pb::STAMINA; ++attrId) {
    const std::string share = attributeText(game, attrId, divideUp(row.additionalAttr, 4));
    lines.add(lines.attributeLine(Const_pb::SECONDARY_ATTR, share));
  }
  lines.addSuitBonuses(0);
  return lines.finish();
}

void setStarPosition(Game& game, Node* star, bool visible, float x, float y) {
  if (!star) return;
  const double distance = game.host().settings().getNumber("EquipStarXDistance").value_or(kDefaultStarDistance);
  // The position is set even for a hidden star, so it is already in place if something else shows
  // it later.
  star->setVisible(visible);
  star->setPosition({x + static_cast<float>(distance), y});
}

}  // namespace EquipManager
