/*
 * Builds the rich text of a piece of equipment line by line. The add methods append finished lines
 * to lines_, and finish joins them with the break tag and wraps the result, so the order of the
 * calls is the order of the text. The form chosen at construction picks the margin and, for
 * templates that go through variantOf, the variant.
 */
#include "config/EquipLines.h"

#include <fmt/format.h>

#include "config/EquipManager.h"
#include "config/GameConfig.h"
#include "config/Templates.h"
#include "protobuf/Const_pb.h"
#include "runtime/Common.h"

namespace {

// Callers take null as "no suit", whether the piece names none or the table lookup comes back with
// nothing.
const SuitRow* suitOf(Game& game, int equipId) {
  const int suitId = EquipManager::getSuitIdById(game, equipId);
  return suitId > 0 ? ConfigManager::getSuitCfg(game).lookup(suitId) : nullptr;
}

}  // namespace

// "MainAttr" becomes "MainAttr_1" in the brief form, so a template used through here needs both
// names among the template ids.
std::string EquipLines::variantOf(std::string_view templateName) const {
  return std::string(templateName) + (form_ == EquipForm::brief ? "_1" : "");
}

std::string EquipLines::styled(std::string_view templateName, std::string_view text) const {
  return common::fillHtmlStr(game_, variantOf(templateName), text);
}

std::string EquipLines::attributeLine(int grade, std::string_view text) const {
  if (grade == Const_pb::PRIMARY_ATTR) return styled("MainAttr", text);
  // The style follows the quality of the piece, not the attribute: quality 4 uses
  // "SecondaryAttr_4". Any grade other than primary ends up here.
  return styled(numbered("SecondaryAttr_", EquipManager::getQualityById(game_, equipId_)), text);
}

void EquipLines::addSuitName(int wornCount) {
  if (const SuitRow* suit = suitOf(game_, equipId_)) {
    add(common::fillHtmlStr(game_, "EquipSuitName", suit->suitName, wornCount, suit->maxNum));
  }
}

void EquipLines::addSuitBonuses(int wornCount) {
  const SuitRow* suit = suitOf(game_, equipId_);
  if (!suit) return;
  add(common::fillHtmlStr(game_, "EquipSuitAttrs"));
  // Conditions and bonuses pair up by index, so the loop ends with the shorter list.
  for (int i = 0; i < std::ssize(suit->conditions) && i < std::ssize(suit->attrIds); ++i) {
    const int needed = suit->conditions[i];
    const SuitAttrRow* bonus = ConfigManager::getSuitAtrrCfg(game_).lookup(suit->attrIds[i]);
    // With 3 pieces worn and conditions of 2 and 4, the first line takes "EquipSuitAttrs1" and the
    // second "EquipSuitAttrsF".
    const std::string style = wornCount >= needed ? numbered("EquipSuitAttrs", i + 1) : "EquipSuitAttrsF";
    add(common::fillHtmlStr(game_, style, needed, bonus ? bonus->describe : ""));
  }
}

void EquipLines::addProfession(bool fitsHero) {
  const int profession = EquipManager::getProfessionById(game_, equipId_);
  if (profession <= 0) return;
  // The form's suffix goes before the misfit's, which gives "EquipCondition_1_F" when both apply.
  add(common::fillHtmlStr(game_, variantOf("EquipCondition") + (fitsHero ? "" : "_F"),
                          common::getLanguageString(game_, numbered("@ProfessionName_", profession))));
}

void EquipLines::addScore(int64_t score) { add(styled("EquipGrade", std::to_string(score))); }

std::string EquipLines::finish() const {
  const int margin = form_ == EquipForm::full ? GameConfig::Margin::EquipInfo : GameConfig::Margin::EquipSelect;
  return common::fillHtmlStr(game_, "EquipInfoWrap", margin, fmt::to_string(fmt::join(lines_, kBreak)));
}
