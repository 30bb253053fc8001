// The idle fight's state machine. It takes the queued fights one at a time, plays each in the scene and the log, shows
// its result and counts down to the next. The battle page steps it once a frame, under other pages too.
#pragma once

#include "battle/idle/BattleCountdowns.h"
#include "battle/playback/BattleClock.h"
#include "battle/playback/BattleLogView.h"

class BattleDataHelper;
class BattleFightSceneHelper;
class BattleMainPageHelper;
struct BattleState;

enum class FightState {
  FightRequired = 1,  // passes on at once: fights come unasked
  BeforeFightStart,
  Fighting,
  FightEnd,
  Waiting,
};

class BattleFightHelper {
 public:
  BattleFightHelper(View& page, BattleFightSceneHelper& scene, BattleMainPageHelper& panel);

  // Takes the log's labels away and builds the scene.
  void initSceneNode();
  // Runs the state's entry work, even if it is the present one.
  void EnterState(FightState state);
  // `dt` is the frame's length in milliseconds.
  void UpdateState(double dt);

  // Cuts the fight in play short and starts the wait.
  void fightBossOrArena();
  // The next frame cuts the fight in play short and welcomes the player back.
  void reloginPlayerUnchange() { m_samePlayerRelogin = true; }
  void resetData();

 private:
  void doBeforeFight(double dt);
  void startFight();
  void doPrepareCharacter();
  void doFight(double dt);
  void doFightEnd();
  void startWaiting();
  void doWaitingFight(double dt);
  void onAnimationDone();

  void smallExitReset();
  void breakOff(bool welcome);
  void showResultDirectly(bool welcome);
  void logResult();
  const Battle_pb::BattleInfo& fight() const;

  Game& game_;
  BattleFightSceneHelper& scene_;
  BattleMainPageHelper& panel_;
  BattleDataHelper& store_;
  BattleState& shared_;

  BattleLogView log_;
  BattleClock clock_;
  BattleWait wait_;
  BattleColdTime coldTime_;
  BattleSearch search_;

  FightState fightState = FightState::BeforeFightStart;
  double fightEndTime = 0;
  bool m_samePlayerRelogin = false;
};
