/*
 * Works out from the player's record and the page in front which newcomer arrows are visible.
 * Nothing is remembered between calls, so an arrow goes at the next call after its condition
 * fails. The frame holds one arrow for equipment and one for the boss; the battle page holds a
 * second one for the boss.
 */
#include "battle/BattleNewbieHints.h"

#include "equip/UserEquipManager.h"
#include "host/frame/MainFrame.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "runtime/View.h"

namespace {

// At this level the equipment page points at a slot itself.
constexpr int kDressingLevel = 2;

bool needsEquipHint(Game& game, UserInfo& user, std::string_view shownPage) {
  return user.guideInfo.Equip && !user.hasEquipInRole() && game.use<UserEquipManager>().countEquipAll() > 0 &&
         !(user.level() == kDressingLevel && shownPage == "EquipmentPage");
}

bool needsBossHint(UserInfo& user) {
  // isNewbeeInFightBoss comes last, so it is asked only while the two cheaper tests hold.
  return user.stateInfo().passmapid() == 0 && !user.NewBeeFightBossDone && user.isNewbeeInFightBoss();
}

}  // namespace

void refreshBattleNewbieHints(View& battlePage) {
  Game& game = battlePage.game();
  auto& user = game.use<UserInfo>();
  MainFrame& frame = game.host().mainFrame();
  const std::string_view shownPage = frame.getCurShowPageName();
  frame.setChildVisible("mNewbeeHintNode2", needsEquipHint(game, user, shownPage));

  const bool toBoss = needsBossHint(user);
  // An empty page name doesn't count as elsewhere, which keeps the frame's boss arrow hidden.
  const bool isElsewhere = !shownPage.empty() && shownPage != "MapPage";
  battlePage.setVisible("mNewbeeHintNode", toBoss);
  frame.setChildVisible("mNewbeeHintNode1", toBoss && isElsewhere && user.hasPassGiftEquip());
}
