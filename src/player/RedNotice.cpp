/*
 * Shows and hides the dots on the main frame and remembers each setting in RedDotMemory, which is
 * obtained through the game. showRedNotice changes the node first and the memory last, and
 * refreshRedNotice writes the memory back to the nodes without the side effects on pages or skill
 * slots.
 */
#include "player/RedNotice.h"

#include <array>

#include "host/frame/MainFrame.h"
#include "host/services/UserDefault.h"
#include "player/UserInfo.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"

namespace {

// In the order of RedNotice.
constexpr std::array kDotNodes{"mBackpackPagePoint", "mEquipmentPagePoint", "mMercenaryPagePoint", "mSkillPagePoint"};

// Starts with every dot off, so a refresh before the first showRedNotice hides them all.
struct RedDotMemory {
  std::array<bool, kDotNodes.size()> visible{};
};

void markPendingSlotSeen(Game& game) {
  auto& user = game.use<UserInfo>();
  if (!user.skillUnlock.hasNew) return;
  game.host().storage().setBoolForKey(user.skillSeenKey(user.skillUnlock.level), true);
  user.skillUnlock.hasNew = false;
}

}  // namespace

void PageManager::showRedNotice(Game& game, RedNotice key, bool visible) {
  const auto dot = static_cast<std::size_t>(key);
  game.host().mainFrame().setChildVisible(kDotNodes.at(dot), visible);
  if (key == RedNotice::Equipment) refreshPage(game, "EquipmentPage");
  if (key == RedNotice::Mercenary) refreshPage(game, "MercenaryPage");
  // Runs whatever `visible` is, so hiding the dot also stores the seen flag if a slot is pending.
  if (key == RedNotice::Skill) markPendingSlotSeen(game);
  game.use<RedDotMemory>().visible.at(dot) = visible;
}

void PageManager::refreshRedNotice(Game& game) {
  const auto& memory = game.use<RedDotMemory>();
  for (std::size_t dot = 0; dot < kDotNodes.size(); ++dot) {
    game.host().mainFrame().setChildVisible(kDotNodes[dot], memory.visible[dot]);
  }
}
