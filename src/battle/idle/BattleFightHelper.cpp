/*
 * Steps the idle fight from state to state: each frame UpdateState hands the elapsed milliseconds
 * to the present state's step, and EnterState does the work due once on a change. A round goes
 * from BeforeFightStart, which waits for a fight, through Fighting and FightEnd to Waiting, and
 * from there back to the start. The scene and the log both read the fighters placed in FightChar,
 * so these must be set before the first action is played. Whatever cuts a fight short calls
 * breakOff while fightState still names the old state.
 */
#include "battle/idle/BattleFightHelper.h"

#include <algorithm>
#include <utility>

#include "battle/BattleDataHelper.h"
#include "battle/BattleMainPageHelper.h"
#include "battle/idle/BattleFightSceneHelper.h"
#include "battle/idle/BattleOutcome.h"
#include "battle/playback/BattleDropLines.h"
#include "battle/playback/BattleLines.h"
#include "runtime/View.h"

namespace {

// Milliseconds for which a result stays, unless its animation ends sooner.
constexpr double kResultTime = 2000;
// Filled with the enemy's level, name and hit points, in that order.
constexpr int kEnemyMetTemplate = 21;

}  // namespace

BattleFightHelper::BattleFightHelper(View& page, BattleFightSceneHelper& scene, BattleMainPageHelper& panel)
    : game_(page.game()),
      scene_(scene),
      panel_(panel),
      store_(game_.use<BattleDataHelper>()),
      shared_(game_.use<BattleState>()),
      log_(page, "mBattleContent", BattleLogView::Follow::unlessDragged),
      wait_(game_, log_),
      coldTime_(game_, log_),
      search_(game_, log_) {}

const Battle_pb::BattleInfo& BattleFightHelper::fight() const { return store_.BattleDataSequence; }

void BattleFightHelper::initSceneNode() {
  log_.removeLabels();
  scene_.initSceneNode([this] { onAnimationDone(); });
}

// The state is set before its entry work, so that work may itself enter another state, as
// FightRequired does.
void BattleFightHelper::EnterState(FightState state) {
  fightState = state;
  switch (state) {
    case FightState::FightRequired:
      EnterState(FightState::BeforeFightStart);
      return coldTime_.restart();
    case FightState::BeforeFightStart:
      if (store_.hasBattleColdTime) coldTime_.announce(store_.nextBattleLeftTime);
      return;
    case FightState::Fighting:
      store_.hasBattleColdTime = false;
      clock_.load(fight());
      return panel_.refreshSkipNode(fight().battletype() == Battle_pb::BATTLE_PVP_ARENA);
    case FightState::FightEnd:
      // Time left over from the previous result would otherwise shorten this one.
      fightEndTime = 0;
      scene_.resetAllBuffState();
      return doFightEnd();
    case FightState::Waiting:
      return startWaiting();
  }
}

void BattleFightHelper::UpdateState(double dt) {
  // The flag is cleared as it is read, so one request resets once. The switch below then already
  // steps the new state in the same frame.
  if (std::exchange(m_samePlayerRelogin, false)) smallExitReset();
  switch (fightState) {
    // Reached only after resetData, since EnterState passes straight on from here. The machine
    // then stands still until something enters another state.
    case FightState::FightRequired:
      return;
    case FightState::BeforeFightStart:
      return doBeforeFight(dt);
    case FightState::Fighting:
      return doFight(dt);
    case FightState::FightEnd:
      fightEndTime += dt;
      // Whichever comes first ends the result: this limit or onAnimationDone. With frames of 16
      // ms, 125 of them make exactly 2000 and do not suffice; the 126th does.
      if (fightEndTime > kResultTime) EnterState(FightState::Waiting);
      return;
    case FightState::Waiting:
      return doWaitingFight(dt);
  }
}

void BattleFightHelper::doBeforeFight(double dt) {
  // The store is asked every frame, and a fight that is ready starts even while cold time is
  // running.
  if (store_.onInitBattleData()) {
    startFight();
  } else if (store_.hasBattleColdTime) {
    coldTime_.advance(dt, store_.nextBattleLeftTime);
  } else {
    search_.advance(dt);
  }
}

void BattleFightHelper::startFight() {
  search_.restart();
  coldTime_.restart();
  // Kept now for the wait after this fight; startWaiting and doWaitingFight read it from the
  // shared state.
  shared_.g_waitingFightTime = fight().waittime();
  scene_.showWhichBattleFlag(fight().battletype());
  doPrepareCharacter();
  // Has to follow doPrepareCharacter, whose reset puts the hint animation back to its default
  // timeline.
  scene_.startBattleAni();
  EnterState(FightState::Fighting);
  shared_.nextChanllengeName.reset();
  scene_.resetNextPromptAni();
  panel_.refreshNextFightName();
}

void BattleFightHelper::doPrepareCharacter() {
  scene_.resetAllCharacter();
  for (const BattleCharacter& fighter : fight().battledata().character()) {
    scene_.FightChar.place(fighter);
    scene_.onPrepareCharacter(fighter);
    // Enemies stand at the odd positions, and only they are announced in the log.
    if (common::numberIsOdd(fighter.pos())) {
      const std::string name = common::checkStringLegal(fighter.name());
      log_.AddCotentIntoSVByString(common::fillHtmlStr(game_, kEnemyMetTemplate, fighter.level(), name, fighter.hp()));
    }
  }
  log_.AddEmptyLineCotentIntoSV();
}

void BattleFightHelper::doFight(double dt) {
  // Most of the pacing lies in the clock: nothing happens until it says an action is due, and a
  // due moment without an action ends the fight.
  if (!clock_.tick(dt)) return;
  const auto action = clock_.takeAction();
  if (!action) return EnterState(FightState::FightEnd);
  log_.appendAction(scene_.FightChar, *action);
  scene_.onShowActionEffect(*action);
}

void BattleFightHelper::doFightEnd() {
  if (isBattleWon(fight())) {
    scene_.winAni();
  } else {
    scene_.loseAni();
  }
  logResult();
  announceBattleOutcome(game_, fight());
  log_.AddEmptyLineCotentIntoSV();
  log_.AddEmptyLineCotentIntoSV();
}

// Also serves a fight that is cut short. A lost fight gets its one line; a won one leaves out
// coins or experience of zero.
void BattleFightHelper::logResult() {
  BattleLines lines(game_);
  lines.add(isBattleWon(fight()) ? "Victory" : "Lose");
  if (isBattleWon(fight())) {
    const Battle_pb::BattleAward& award = fight().award();
    if (award.coin() > 0) lines.add("GotCoin", award.coin());
    if (award.exp() > 0) lines.add("GotExp", award.exp());
    AddDropItemBattleLog(lines, award.drop());
  }
  log_.append(lines);
}

// The end of the last fight's animation must not break off the next fight.
void BattleFightHelper::onAnimationDone() {
  if (fightState != FightState::Fighting) EnterState(FightState::Waiting);
}

void BattleFightHelper::startWaiting() {
  wait_.restart();
  panel_.refreshSkipNode(false);
  scene_.countDownAni();
  // Shows the count one second in, and never below zero: a wait of 10 starts at 9, and a wait of 0
  // or 1 shows 0.
  scene_.refreshCountDownNum(std::max<std::int64_t>(shared_.g_waitingFightTime, 1) - 1);
  scene_.showFindEnemyAni();
}

void BattleFightHelper::doWaitingFight(double dt) {
  // The wait is kept in seconds but dt is in milliseconds, so 10 becomes 10000.
  const BattleWait::Step step = wait_.advance(dt, static_cast<double>(shared_.g_waitingFightTime) * 1000);
  if (step.secondsLeft) scene_.refreshCountDownNum(*step.secondsLeft);
  if (step.isOver) EnterState(FightState::FightRequired);
}

void BattleFightHelper::fightBossOrArena() {
  breakOff(/*welcome=*/false);
  EnterState(FightState::Waiting);
}

void BattleFightHelper::smallExitReset() {
  breakOff(/*welcome=*/true);
  panel_.refreshSkipNode(false);
  EnterState(FightState::FightRequired);
}

void BattleFightHelper::breakOff(bool welcome) {
  scene_.resetAllCharacter(/*keepSelf=*/true);
  clock_.breakOff();
  showResultDirectly(welcome);
}

void BattleFightHelper::showResultDirectly(bool welcome) {
  log_.AddEmptyLineCotentIntoSV();
  // Only a fight in play still owes its result; doFightEnd has already logged that of a finished
  // one.
  if (fightState == FightState::Fighting) logResult();
  if (welcome) log_.AddCotentIntoSVByString(common::fightLogTemplate(game_, "WelcomeBack"));
  log_.AddEmptyLineCotentIntoSV();
}

// Sets fightState directly, because EnterState would move on to BeforeFightStart and the next
// frame could start a fight.
void BattleFightHelper::resetData() {
  log_.InitFightLogScrollView();
  scene_.FightChar.clear();
  clock_.breakOff();
  coldTime_.restart();
  // Until the page has rebuilt the scene, nothing may show the last player's result.
  fightState = FightState::FightRequired;
  m_samePlayerRelogin = false;
}
