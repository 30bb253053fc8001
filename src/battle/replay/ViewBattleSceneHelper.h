// A replay's state machine: it places the fighters, plays the actions in the scene and the log, and marks the winner.
#pragma once

#include "battle/playback/BattleClock.h"
#include "battle/playback/BattleLogView.h"
#include "battle/replay/ViewBattleAniHelper.h"

enum class ViewFightState { BeforeFightStart = 1, Fighting, FightEnd };

class ViewBattleSceneHelper {
 public:
  explicit ViewBattleSceneHelper(View& page);

  // The record of the next replay.
  void setBattleData(const Battle_pb::BattleInfo& fight) { battleInfo = fight; }
  void EnterState(ViewFightState state);
  // `dt` is the frame's length in milliseconds.
  void UpdateState(double dt);
  void resetAllCharacter() { scene_.resetAllCharacter(); }

 private:
  void doBeforeFight();
  void doFight(double dt);
  void doFightEnd();

  View& page_;
  ViewBattleAniHelper scene_;
  BattleLogView log_;
  BattleClock clock_;
  Battle_pb::BattleInfo battleInfo;
  ViewFightState fightState = ViewFightState::BeforeFightStart;
};
