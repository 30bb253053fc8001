/*
 * Answers questions about the skill specialty from the config tables, the hero's skills and the
 * equipment, and decides which page the specialty button opens. Two things are stored: whether a
 * profession is open, which getEnterData() records and reads back, and the level sums that the
 * pages write. The levels of single skills are asked for anew on each call, so no copy of them can
 * go stale here. ResetData() drops both stores.
 */
#include "skill/SEManager.h"

#include <algorithm>

#include "config/EquipTables.h"
#include "equip/UserEquipManager.h"
#include "host/services/GameMaths.h"
#include "player/RoleManager.h"
#include "player/UserInfo.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"
#include "skill/SEConfig.h"
#include "skill/SEEnterPage.h"
#include "skill/SEMainPage.h"
#include "skill/SkillManager.h"

namespace {

// The `type` of a suit bonus that adds levels to a skill.
constexpr int kSkillLevelBonus = 2;
// A table key has four digits for the level.
constexpr int kHighestKeyLevel = 9999;

}  // namespace

int SEManager::professionOf(std::optional<int> roleItemId) const {
  return RoleManager::getAttrById(game_, roleItemId.value_or(game_.use<UserInfo>().roleItemId()), &RoleRow::profession);
}

// The role info is synced first, as the default profession comes from it. A profession that was
// never reported gives no value, which isOpen() treats the same as closed.
std::optional<bool> SEManager::getEnterData(std::optional<bool> isOpen, std::optional<int> roleItemId) {
  game_.use<UserInfo>().syncRoleInfo();
  const int profession = professionOf(roleItemId);
  if (isOpen) HasOpen_[profession] = *isOpen;
  return HasOpen_.contains(profession) ? std::optional(HasOpen_.at(profession)) : std::nullopt;
}

void SEManager::EnterSEPage(std::optional<int> roleItemId) {
  const int profession = professionOf(roleItemId);
  // The level is tested first, so a hero at 54 is refused even if the specialty is open; from 55
  // on the open flag decides.
  if (game_.use<UserInfo>().level() < SEConfig::OpenLevel) {
    MessageBoxPage::Msg_Box(game_, common::getLanguageString(game_, "@SEOpenLevelLimit", SEConfig::OpenLevel));
  } else if (isOpen(profession)) {
    SEMainPage_ShowSEPageByProfession(game_, profession);
  } else {
    SEEnterPage_showSEEnterByProfession(game_, profession);
  }
}

bool SEManager::isOpen(int profession) const { return HasOpen_.contains(profession) && HasOpen_.at(profession); }

void SEManager::ResetData() {
  HasOpen_.clear();
  SELevel.clear();
}

std::vector<SkillOrderRow> SEManager::getSECfgByProfession(int profession) const {
  std::vector<SkillOrderRow> skills = ConfigManager::getSkillOperCfg(game_).rows();
  std::erase_if(skills, [profession](const SkillOrderRow& skill) { return skill.profession != profession; });
  std::ranges::stable_sort(skills, {}, &SkillOrderRow::id);
  return skills;
}

const PassiveSkillRow* SEManager::getSEStaticSkillByProfession(int profession) const {
  const auto& passives = ConfigManager::getStaticSkillCfg(game_);
  const auto passive = std::ranges::find(passives, profession, &PassiveSkillRow::profession);
  return passive == passives.end() ? nullptr : &*passive;
}

const SkillEnhanceRow* SEManager::getSkillCfgInfoByItemId(int itemId, std::optional<int> level) const {
  const int key = SkillManager::displayKey(itemId, level ? *level : getSkillLevelInfoByItemId(itemId));
  return ConfigManager::getSkillEnhanceCfg(game_).find(key);
}

int SEManager::getSkillLevelInfoByItemId(int itemId) const {
  return std::clamp(game_.use<SkillManager>().getSkillLevelByItemId(itemId), 0, kHighestKeyLevel);
}

int SEManager::getSkillExpByItemId(int itemId) const { return game_.use<SkillManager>().getSkillExpByItemId(itemId); }

int SEManager::getTempLevel(int itemId) const {
  int levels = 0;
  for (const int attrId : game_.use<UserEquipManager>().getDressedSuitAttrs()) {
    const SuitAttrRow* bonus = ConfigManager::getSuitAtrrCfg(game_).find(attrId);
    // Bonuses for the same skill add up: +1 and +2 lend 3 levels. An attribute without a row is
    // passed over.
    if (bonus && bonus->type == kSkillLevelBonus && bonus->upId == itemId) levels += bonus->bonuses;
  }
  return levels;
}

int SEManager::getOriginalLevelByItemId(int itemId) const {
  const int level = getSkillLevelInfoByItemId(itemId) - getTempLevel(itemId);
  // For a real item id an exact 0 becomes 1: a skill at level 3 with 3 lent levels counts as level
  // 1. Item id 0 keeps its 0.
  return itemId != 0 && level == 0 ? 1 : level;
}

std::string describePassiveSkill(const PassiveSkillRow& passive, int specialtyLevel, int lineWidth) {
  const double first = passive.baseAttr1 + passive.addAttr1 * specialtyLevel;
  const double second = passive.baseAttr2 + passive.addAttr2 * specialtyLevel;
  std::string text = passive.description;
  // Which values are filled in depends on the base values, not on the sums; with both at 0 the
  // description stays as written. With base 10 and 2 added per level, level 96 gives 10 + 192 =
  // 202.
  if (passive.baseAttr2 != 0) {
    text = common::fill(text, first, second);
  } else if (passive.baseAttr1 != 0) {
    text = common::fill(text, first);
  }
  return GameMaths::stringAutoReturnForScript(text, lineWidth);
}
