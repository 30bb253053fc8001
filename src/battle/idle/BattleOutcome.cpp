/*
 * Passes a finished idle fight on to the result pop-ups, the newbie guide and the main page's
 * award animation. The checks are independent of each other, so one lost boss fight can raise both
 * a pop-up and the guide. Elite bosses have a pair of pop-ups of their own, pushed whether or not
 * another page is showing.
 */
#include "battle/idle/BattleOutcome.h"

#include "battle/playback/BattleFighters.h"
#include "battle/report/BattleResultPopPage.h"
#include "config/GameConfig.h"
#include "guide/NewbieGuideManager.h"
#include "mainscene/MainScenePageInfo.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"
#include "stage/elite/EliteMapResultPopups.h"

namespace {

void showEliteResult(Game& game, const Battle_pb::BattleInfo& fight) {
  const auto mapId = static_cast<int>(fight.mapid());
  if (isBattleWon(fight)) {
    // The award is handed over before the push, so it is there when the page opens.
    EliteMapWinPopup_setAward(game, fight.award(), mapId);
    PageManager::pushPage(game, "EliteMapWinPopup");
  } else {
    if (fight.has_mapid()) EliteMapLosePopup_setMapId(game, mapId);
    PageManager::pushPage(game, "EliteMapLosePopup");
  }
}

}  // namespace

void announceBattleOutcome(Game& game, const Battle_pb::BattleInfo& fight) {
  const bool isBoss = fight.battletype() == Battle_pb::BATTLE_PVE_BOSS;
  const bool isCovered = !PageManager::getCurShowPageName(game).empty();
  if (isCovered && (isBoss || fight.battletype() == Battle_pb::BATTLE_PVP_ARENA)) {
    BattleResultPopPage_setBossResult(game, fight);
    PageManager::pushPage(game, "BattleResultPopPage");
  }
  if (fight.battletype() == Battle_pb::BATTLE_PVE_ELITE_BOSS) showEliteResult(game, fight);
  if (isBoss && !isBattleWon(fight)) NewbieGuideManager::guide(game, GameConfig::NewbieGuide::FirstFailBoss);
  // Tests presence, not amount: an award of zero coins still counts if sent, but coins without
  // experience do not.
  if (fight.award().has_coin() && fight.award().has_exp()) {
    game.use<MainScenePageInfo>().setAddAwardData(fight.award().coin(), fight.award().exp());
    PageManager::refreshPage(game, "MainScenePage", "runAddCoinAni");
  }
}
