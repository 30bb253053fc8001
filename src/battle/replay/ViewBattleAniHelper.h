// The picture of a replay: two columns of cards, as many as the fight has, in the page's scroll view "mContent".
#pragma once

#include <cstdint>
#include <map>

#include "battle/playback/BattleFighters.h"
#include "battle/replay/ViewBattleKills.h"

class BattleCard;
class View;
struct BattleRole;

class ViewBattleAniHelper {
 public:
  explicit ViewBattleAniHelper(View& page) : page_(page) {}

  void initSceneNode();
  void doPrepareAllCharacter(const Battle_pb::BattleInfo::Versus& versus);
  void resetAllCharacter();

  void startBattleAni();
  void winAni() { showWinner(true); }
  void loseAni() { showWinner(false); }

  // Floats a message for each target that the action kills.
  void showKillLog(const BattleAction& action);
  void onShowActionEffect(const BattleAction& action);

  BattleFighters FightChar;

 private:
  void doPrepareOneCharacter(const BattleCharacter& fighter);
  void onView(std::int64_t pos);
  void onShowPersonEffect(const BattlePerson& person, const BattleRole& role);
  BattleCard* cardAt(std::int64_t pos) const;
  View& battleHintLayout();
  void showWinner(bool left);

  View& page_;
  // The cards live as long as their layouts, which stay until the next reset.
  std::map<std::int64_t, BattleCard*> charNodeList;
  ViewBattleKills kills_;
  // Rows of the scene.
  std::int64_t totalSize = 0;
};
