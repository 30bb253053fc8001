/*
 * Turns server pushes into state that the main screen reads later. Each handler writes to objects
 * shared through `game.use`, so a push counts even while another page is shown. The log-in day and
 * the boss state also ask for a refresh of MainScenePage once their values are stored.
 */
#include "mainscene/MainSceneHandlers.h"

#include "battle/BattlePage.h"
#include "mainscene/MainScenePageInfo.h"
#include "mainscene/NoticePointState.h"
#include "player/GlobalData.h"
#include "pvp/worldboss/WorldBossManager.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"

void onReceiveAsemblyFinish(Game& game) {
  MainScene_ResetForAssembly(game);
  BattlePage_ResetForAssembly(game);
}

void onReceiveNoticePush(Game& game, const Notice_pb::ZQNotice& push) {
  for (const auto& notice : push.notices()) {
    // A type that this client doesn't know is absent after parsing, and would read as NEW_MAIL.
    if (notice.has_noticetype()) PageManager::sendNewInfo(game, notice.noticetype());
  }
}

void onReceiveLoginDay(Game& game, const Activity_pb::ZQRegisterCycleRet& days) {
  game.use<MainScenePageInfo>().setLoginDay(days.registerspacedays());
  constexpr double kHalfPrice = 0.5;
  auto& diamondRatio = game.use<GlobalData>().diamondRatio;
  // A ratio that is already set is kept; otherwise the presence of the field, not its value,
  // decides between 0.5 and 0.
  if (!diamondRatio) diamondRatio = days.has_ratio() ? kHalfPrice : 0;
  PageManager::refreshPage(game, "MainScenePage");
}

void onRecieveWorldBossState(Game& game, const WorldBoss_pb::ZQBossStatePush& push) {
  constexpr int kOn = 1;
  constexpr int kOff = 2;
  auto& boss = game.use<WorldBossManager>();
  // The boss id is taken before the state is checked, so a push with an unknown state can still
  // change it. An id of 0 keeps the former one.
  if (push.activitybossid() != 0) boss.WorldBossAttrInfo.npcId = static_cast<int>(push.activitybossid());
  if (push.state() != kOn && push.state() != kOff) return;
  using enum WorldBossManager::MainPageButton;
  boss.showMainPageButton = push.state() == kOn ? show : hide;
  auto& dots = game.use<NoticePointState>();
  dots.WORlDBOSS_POINT = push.state() == kOn;
  dots.isChange = true;
  PageManager::refreshPage(game, "MainScenePage");
}
