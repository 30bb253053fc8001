/*
 * Builds the texts that describe an owned piece, from the full description down to single
 * sections. The main function feeds an EquipLines in display order, and the order of its calls is
 * the order of the sections. The godly and gem sections are functions of their own, which pages
 * can also ask for alone. Texts depend on the form, on whether the piece is another player's, and
 * on the hero's data for suit, profession and whole-body level.
 */
#include "equip/EquipDescription.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "config/EquipManager.h"
#include "config/GameConfig.h"
#include "config/Templates.h"
#include "equip/UserEquipManager.h"
#include "item/ItemManager.h"
#include "player/UserInfo.h"
#include "protobuf/Const_pb.h"
#include "protobuf/Player.pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"

namespace EquipDescription {
namespace {

std::string attributeText(Game& game, const UserEquip::Attribute& attribute) {
  return common::getLanguageString(game, "@EquipAttrVal", common::getAttrName(game, attribute.id), attribute.value);
}

// Padded, so that the second attribute of a line starts at about the same place.
std::string columnText(Game& game, const UserEquip::Attribute& attribute) {
  const std::string value = std::to_string(attribute.value);
  // A value with an odd number of digits gets one more place than one with an even number. The
  // width is a minimum, so a longer value is never cut.
  const size_t width = GameConfig::LineWidth::SecondaryAttrNum + value.size() % 2;
  return fmt::format("{} +{:<{}}", common::getAttrName(game, attribute.id), value, width);
}

// By grade, then by attribute id. The two ends of the damage range make one text.
std::map<int, std::map<int, std::string>> attributeTexts(Game& game, const UserEquip& piece, EquipForm form) {
  std::map<int, std::map<int, std::string>> texts;
  std::optional<int> least;
  std::optional<int> most;
  for (const UserEquip::Attribute& attribute : piece.attributes) {
    if (attribute.id != Const_pb::MINDMG && attribute.id != Const_pb::MAXDMG) {
      const bool inColumns = form == EquipForm::brief && attribute.grade == Const_pb::SECONDARY_ATTR;
      texts[attribute.grade][attribute.id] = inColumns ? columnText(game, attribute) : attributeText(game, attribute);
      continue;
    }
    (attribute.id == Const_pb::MINDMG ? least : most) = attribute.value;
    // The two ends may come in either order with other attributes between them, so the text waits
    // until both are known. It is filed under the id and grade of the end that came last; a single
    // end yields no text.
    if (!least || !most) continue;
    texts[attribute.grade][attribute.id] = common::getLanguageString(game, "@EquipDMGVal", *least, *most);
    least = most = std::nullopt;
  }
  return texts;
}

void addAttributes(Game& game, EquipLines& lines, const UserEquip& piece, EquipForm form) {
  auto texts = attributeTexts(game, piece, form);
  // This list fixes the order of the grades, and an attribute of a grade outside it is not shown.
  for (const int grade : {Const_pb::PRIMARY_ATTR, Const_pb::SECONDARY_ATTR, Const_pb::GODLY_ATTR}) {
    const size_t perLine = form == EquipForm::brief && grade == Const_pb::SECONDARY_ATTR ? 2 : 1;
    std::string line;
    size_t count = 0;
    for (const auto& [attrId, text] : texts[grade]) {
      line += lines.attributeLine(grade, text);
      // Closes a line when it is full or the grade has run out: three attributes at two per line
      // give a line of two and a line of one. The exchange empties the buffer for the next line.
      if (++count % perLine == 0 || count == texts[grade].size()) lines.add(std::exchange(line, ""));
    }
  }
}

std::string godlyValueLine(Game& game, const EquipLines& lines, const GodlyAttribute& godly) {
  const std::string value = EquipManager::getStarAttrByLevel(game, godly.attrId, godly.star);
  return lines.styled("GodlyAttr", common::getAttrName(game, godly.attrId) + " +" + value);
}

// What the whole-body enhance level makes of a godly attribute, and for one's own piece the step after it.
void addGodlyEffects(Game& game, std::string& text, const GodlyAttribute& godly, bool isViewingOther) {
  const int wholeBody = game.use<UserInfo>().getAllEnhancedLevel(isViewingOther);
  // The whole-body level counts only up to the attribute's own star. Level 5 on star 8 shows step
  // 5 as active and step 6 as not yet active; level 9 on star 5 shows step 5 as active and step 6
  // as the next star's. At level 0 there is no active line, and the following step is 1.
  const int level = wholeBody > 0 ? std::min(wholeBody, godly.star) : 0;
  const auto valueAt = [&](int step) { return EquipManager::getActiveValByLevel(game, godly.attrId, step); };
  const auto add = [&](std::string_view style, int step) {
    text += EquipLines::kBreak;
    text += common::fillHtmlStr(game, style, common::getAttrName(game, godly.attrId), step, valueAt(step));
  };
  if (wholeBody > 0) add("GodlyActiveAttr", level);
  // The line for the following step is left out for another player's piece, for an attribute at
  // the top star, and where that step's value is "0".
  if (isViewingOther || godly.star >= GameConfig::LevelLimit::GodlyLevelMax || valueAt(level + 1) == "0") return;
  add(level < godly.star ? "GodlyUnactiveAttr" : "GodlyNextStarAttr", level + 1);
}

// Skips an attribute that the piece lacks, so the glue stands only between two real entries and a
// piece without any gives an empty text.
template <class MakeLine>
std::string joinGodly(const UserEquip& piece, std::string_view glue, MakeLine makeLine) {
  std::vector<std::string> lines;
  for (const GodlyPos pos : kGodlyPositions) {
    if (piece.godly(pos)) lines.push_back(makeLine(piece.godly(pos)));
  }
  return fmt::to_string(fmt::join(lines, glue));
}

}  // namespace

std::string getDesciptionWithEquipInfo(Game& game, const UserEquip& piece, EquipForm form, Owner owner) {
  UserInfo& user = game.use<UserInfo>();
  const int suitId = EquipManager::getSuitIdById(game, piece.equipId);
  const int profession = EquipManager::getProfessionById(game, piece.equipId);
  // Role data matter only for a piece with a suit or a profession. The sync stands before the
  // calls below that read roleInfo() and prof().
  if (suitId > 0 || profession > 0) user.sync();
  const int wornCount = getEquipedSuitCount(game, suitId, owner.roleInfo ? *owner.roleInfo : user.roleInfo());

  EquipLines lines(game, piece.equipId, form);
  lines.addSuitName(wornCount);
  // The profession counts as matching only for one's own piece, even if another player's piece
  // would suit the hero.
  lines.addProfession(profession == user.prof() && !owner.isViewingOther);
  lines.addScore(piece.score);
  addAttributes(game, lines, piece, form);
  lines.addSuitBonuses(wornCount);
  if (piece.isGodly()) lines.add(getGodlyInfo(game, piece, form, owner.isViewingOther));
  // Gems appear in the full form alone, whereas the godly section appears in both forms and adapts
  // itself.
  if (form == EquipForm::full && piece.hasGem()) lines.add(getGemInfo(game, piece));
  return lines.finish();
}

std::string getEquipInfoString(Game& game, PieceId id, EquipForm form) {
  const UserEquip* piece = game.use<UserEquipManager>().find(id);
  return piece ? getDesciptionWithEquipInfo(game, *piece, form) : "";
}

std::string getEquipInfoBaptizeString(Game& game, const UserEquip& piece) {
  EquipLines lines(game, piece.equipId, EquipForm::full);
  lines.addProfession();
  lines.addScore(piece.score);
  return lines.finish();
}

std::string getEquipInfoMainString(Game& game, const UserEquip& piece, int attrId) {
  // Looks at single attributes, so the damage range isn't joined here: asking for MINDMG gives
  // that end alone.
  const auto found = std::ranges::find(piece.attributes, attrId, &UserEquip::Attribute::id);
  return found == piece.attributes.end() ? "" : attributeText(game, *found);
}

std::string getGodlyInfo(Game& game, const UserEquip& piece, EquipForm form, bool isViewingOther) {
  const EquipLines lines(game, piece.equipId, form);
  // Effects need the full form and a piece that is in use: another player's, or one that the
  // player wears. The check for another player's comes first, so the hero's own equipment isn't
  // consulted for a foreign piece.
  const bool showsEffects =
      form == EquipForm::full && (isViewingOther || game.use<UserEquipManager>().isEquipDressedOnPlayer(piece));
  return joinGodly(piece, EquipLines::kBreak, [&](const GodlyAttribute& godly) {
    std::string title = common::getLanguageString(game, "@GodlyStarLevel", godly.star);
    // The mark is added before the title is styled, so it lies inside the title's markup. It
    // appears from StoneAndEquipSpeLevel upwards.
    if (godly.star >= GameConfig::StoneAndEquipSpeLevel) title += common::htmlTemplate(game, "EquipGradeMax");
    std::string text = lines.styled("GodlyAttr", title).append(EquipLines::kBreak) + godlyValueLine(game, lines, godly);
    if (showsEffects) addGodlyEffects(game, text, godly, isViewingOther);
    return text;
  });
}

std::string getGemInfo(Game& game, const UserEquip& piece) {
  std::vector<std::string> lines;
  for (const std::optional<int> gem : piece.gems) {
    // An empty optional also compares as less than 0, so this passes over missing sockets as well
    // as open ones, and the dereferences below always have a value.
    if (gem <= 0) continue;
    const std::string text = ItemManager::getNameById(game, *gem) + " " + ItemManager::getGemAttrString(game, *gem);
    lines.push_back(common::fillHtmlStr(game, "GemInfo", text));
  }
  return fmt::to_string(fmt::join(lines, EquipLines::kBreak));
}

std::string getGemInfoById(Game& game, PieceId id) {
  const UserEquip* piece = game.use<UserEquipManager>().find(id);
  return piece ? getGemInfo(game, *piece) : "";
}

std::string getMainGodlyAttr(Game& game, const UserEquip& piece, EquipForm form) {
  const EquipLines lines(game, piece.equipId, form);
  return joinGodly(piece, EquipLines::kBreak,
                   [&](const GodlyAttribute& godly) { return godlyValueLine(game, lines, godly); });
}

// Uses a line feed in place of EquipLines::kBreak and no styles, for labels that don't read
// markup.
std::string getPlainGodlyAttr(Game& game, const UserEquip& piece) {
  return joinGodly(piece, "\n", [&](const GodlyAttribute& godly) {
    return common::getLanguageString(game, "@GodlyStarAttr", common::getAttrName(game, godly.attrId),
                                     EquipManager::getStarAttrByLevel(game, godly.attrId, godly.star));
  });
}

// Counts worn pieces, not different ones: two of the same item in two places count as 2.
int getEquipedSuitCount(Game& game, int suitId, const Player_pb::RoleInfo& roleInfo) {
  return static_cast<int>(std::ranges::count_if(roleInfo.equips(), [&](const Player_pb::RoleEquip& worn) {
    return EquipManager::getSuitIdById(game, static_cast<int>(worn.equipitemid())) == suitId;
  }));
}

}  // namespace EquipDescription
