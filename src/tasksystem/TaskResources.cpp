/*
 * Turns a task's reward into something to draw and opens the popup that suits its kind. Both paths
 * start from the type code's thousands: skills are read from the skill table, and the rest go to
 * the catalogue under the catalogue's own type. A package is shown either as a list of its
 * configured contents or, once claimed, through the shared `GrantRecords`, which are filled before
 * a message tells the preview page to read them.
 */
#include "tasksystem/TaskResources.h"

#include "config/SkillTables.h"
#include "dialogs/NoticePage.h"
#include "host/frame/MessageManager.h"
#include "host/services/BlackBoard.h"
#include "item/ItemManager.h"
#include "reward/GrantRecords.h"
#include "reward/ResourcePages.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"
#include "tasksystem/TaskSystemPages.h"

namespace {

enum MainType { kDisciple = 31, kSoul = 32, kSkill = 41, kOtherSkill = 42, kEquipment = 50, kItem = 60 };

int getResMainType(const Reward& reward) { return reward.type / 1000; }

bool isSkill(const Reward& reward) { return getResMainType(reward) == kSkill || getResMainType(reward) == kOtherSkill; }

// For example, type 31005 gives 31 and so `Reward::kRole`. A soul maps to the same role as a
// disciple, and a code outside these groups passes through unchanged.
int catalogueType(const Reward& reward) {
  switch (getResMainType(reward)) {
    case kDisciple:
    case kSoul:
      return Reward::kRole;
    case kEquipment:
      return Reward::kEquip;
    case kItem:
      return Reward::kTool;
    default:
      return reward.type;
  }
}

}  // namespace

std::optional<ResInfoScript> TaskResources::getResInfo(Game& game, const Reward& reward) {
  if (!isSkill(reward)) {
    return ResManagerForScript::getResInfoByTypeAndId(game, catalogueType(reward), reward.itemId, reward.count);
  }
  const SkillRow* skill = ConfigManager::getSkillCfg(game).lookup(reward.itemId);
  // An unknown skill id yields nothing, so `showDetails` opens no notice for it.
  if (!skill) return std::nullopt;
  return ResInfoScript{.name = skill->name, .describe = skill->describe, .icon = skill->icon, .count = reward.count};
}

void TaskResources::showDetails(Game& game, const Reward& reward) {
  const int mainType = getResMainType(reward);
  if (mainType == kSoul) {
    game.host().blackBoard().ShowSoul = reward.itemId;
    PageManager::pushPage(game, "SoulInfoPage");
  } else if (isSkill(reward)) {
    if (const auto skill = getResInfo(game, reward)) PageManager::showNotice(game, skill->name, skill->describe);
  } else if (mainType == kItem && !ItemManager::getContainCfg(game, reward.itemId).empty()) {
    // This test must come before the general item branch, which would otherwise take packages too.
    previewPackage(game, reward.itemId);
  } else if (mainType == kItem || mainType == kEquipment || mainType == kDisciple) {
    PageManager::showResInfo(game, catalogueType(reward), reward.itemId);
  }
}

void TaskResources::previewPackage(Game& game, int itemId) {
  ResListPage_setList(game, ItemManager::getContainCfg(game, itemId), {}, "@GiftPackPreviewText");
  PageManager::pushPage(game, "ResListPage");
}

void TaskResources::showClaimedPackage(Game& game, int itemId) {
  PageManager::pushPage(game, "PackPreviewPage");
  auto& shown = game.use<GrantRecords>().resInfos;
  // The records are shared, so entries left from an earlier grant would appear among this
  // package's contents.
  shown.clear();
  for (const Reward& content : ItemManager::getContainCfg(game, itemId)) {
    if (auto resource = ResManagerForScript::getResInfoByTypeAndId(game, content)) shown.push_back(*resource);
  }
  // Sent last, because the page copies the records into its view when it hears this.
  game.host().messages().sendMessageForScript(MsgPackPreviewSourceMsg{kPackPreviewFromRecords});
}
