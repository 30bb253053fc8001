/*
 * Plays a recorded fight as states that UpdateState steps through frame by frame. EnterState
 * stores the new state and does its one-time work. The waiting state places the fighters and
 * starts the fight by itself; the fighting state shows an action in the scene and the log when the
 * clock's tick reports one due.
 */
#include "battle/replay/ViewBattleSceneHelper.h"

#include "runtime/View.h"

ViewBattleSceneHelper::ViewBattleSceneHelper(View& page)
    : page_(page), scene_(page), log_(page, "mLogScrollView", BattleLogView::Follow::always) {}

void ViewBattleSceneHelper::EnterState(ViewFightState state) {
  fightState = state;
  switch (state) {
    case ViewFightState::BeforeFightStart:
      log_.InitFightLogScrollView();
      return scene_.initSceneNode();
    case ViewFightState::Fighting:
      return clock_.load(battleInfo);
    case ViewFightState::FightEnd:
      return doFightEnd();
  }
}

void ViewBattleSceneHelper::UpdateState(double dt) {
  if (fightState == ViewFightState::BeforeFightStart) {
    doBeforeFight();
  } else if (fightState == ViewFightState::Fighting) {
    doFight(dt);
  }
}

void ViewBattleSceneHelper::doBeforeFight() {
  // A record without fighters keeps the state waiting, and the test is made again on the next
  // update.
  if (battleInfo.battledata().character().empty()) return;
  scene_.doPrepareAllCharacter(battleInfo.battledata());
  scene_.startBattleAni();
  EnterState(ViewFightState::Fighting);
}

void ViewBattleSceneHelper::doFight(double dt) {
  if (!clock_.tick(dt)) return;
  const auto action = clock_.takeAction();
  // An empty action means that the record is used up.
  if (!action) return EnterState(ViewFightState::FightEnd);
  scene_.showKillLog(*action);
  scene_.onShowActionEffect(*action);
  if (page_.has("mLogScrollView")) log_.appendAction(scene_.FightChar, *action);
}

void ViewBattleSceneHelper::doFightEnd() {
  if (isBattleWon(battleInfo)) {
    scene_.winAni();
  } else {
    scene_.loseAni();
  }
}
