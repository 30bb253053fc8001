/*
 * Shows a first-time hint and remembers in the device's storage that it was shown. A fixed table
 * leads from the hint's key to its title and its rich text. The texts are handed to the popup
 * before it is pushed, since it draws them on entering.
 */
#include "guide/NewbieGuideManager.h"

#include <fmt/core.h>

#include "config/GameConfig.h"
#include "config/Templates.h"
#include "guide/GuidePages.h"
#include "host/services/UserDefault.h"
#include "player/UserInfo.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"

namespace {

struct Hint {
  std::string_view guideKey;
  const char* titleKey;
  int templateId;
};

constexpr Hint kHints[] = {
    {GameConfig::NewbieGuide::FirstSmelt, "@NewbieSmeltTitle", 88},
    {GameConfig::NewbieGuide::FirstFight, "@NewbieFightTitle", 89},
    {GameConfig::NewbieGuide::FirstFailBoss, "@NewbieFailBossTitle", 90},
    {GameConfig::NewbieGuide::FirstSkill, "@NewbieSkillTitle", 91},
    {GameConfig::NewbieGuide::FirstFightBoss, "@NewbieBossTitle", 92},
};

}  // namespace

void NewbieGuideManager::guide(Game& game, std::string_view guideKey) {
  auto& user = game.use<UserInfo>();
  // Comes before the ids are read, as they become part of the flag's name.
  user.syncPlayerInfo();
  // Key "K" on server 3 for player 1001 gives "K_3_1001", so another character on the device sees
  // the hint again.
  const std::string shownFlag = fmt::format("{}_{}_{}", guideKey, user.serverId(), user.playerId());
  UserDefault& storage = game.host().storage();
  if (storage.getBoolForKey(shownFlag)) return;

  const auto info = getPopUpInfo(game, guideKey);
  // A key without a hint leaves no flag behind.
  if (!info) return;
  NewbieGuidePage_SetInfo(game, *info);
  PageManager::pushPage(game, "NewbieGuidePopUp");
  storage.setBoolForKey(shownFlag, true);
}

std::optional<NewbieGuideInfo> NewbieGuideManager::getPopUpInfo(Game& game, std::string_view guideKey) {
  // Searches by the `guideKey` member; the end of the table means that the key has no hint.
  const Hint* hint = std::ranges::find(kHints, guideKey, &Hint::guideKey);
  if (hint == std::end(kHints)) return std::nullopt;
  return NewbieGuideInfo{common::getLanguageString(game, hint->titleKey), common::htmlTemplate(game, hint->templateId)};
}
