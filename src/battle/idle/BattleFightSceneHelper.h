// The picture of the idle fight: five slots with their cards, the flag, the hint animations and the next-fight prompt.
// It keeps no time; the fight's state machine says when.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "battle/playback/BattleFighters.h"

class BattleCard;
class View;
struct BattleRole;

class BattleFightSceneHelper {
 public:
  explicit BattleFightSceneHelper(View& page) : page_(page) {}

  // Builds the scene with every slot hidden. `onResultShown` hears the end of the win and lose animations.
  void initSceneNode(const std::function<void()>& onResultShown);
  // Removes the cards; the scene has to be set up again.
  void clearAllCharacter();

  void onPrepareCharacter(const BattleCharacter& fighter);
  void resetAllCharacter(bool keepSelf = false);
  void onShowActionEffect(const BattleAction& action);
  void resetAllBuffState();
  void showWhichBattleFlag(std::int64_t battleType);

  void resetHintAni() { runHint("Default Timeline"); }
  void startBattleAni() { runHint("start"); }
  void winAni() { runHint("win"); }
  void loseAni() { runHint("lose"); }
  void countDownAni() { runHint("Countdown"); }
  void refreshCountDownNum(std::int64_t seconds);

  void resetNextPromptAni() { runPrompt("Default Timeline"); }
  void showFindEnemyAni() { runPrompt("VS"); }
  void ShowNextFightBossAni() { runPrompt("BOOS"); }
  void ShowNextFightArenaAni() { runPrompt("Arena"); }

  BattleFighters FightChar;

 private:
  struct Slot {
    int pos;
    const char* chaNode;
    // Null where the card depends on the fighter.
    const char* chaLayout;
    // The page owns it, from the set-up to its exit.
    BattleCard* card = nullptr;
  };

  Slot* slotAt(std::int64_t pos);
  void putCard(Slot& slot, std::string_view layoutName);
  const char* leaderLayoutOf(const BattleCharacter& fighter) const;
  void onShowPersonEffect(const BattlePerson& person, const BattleRole& role);
  View& battleHintLayout();
  void runHint(std::string_view timeline);
  void runPrompt(std::string_view timeline);

  View& page_;
  std::array<Slot, 5> slots_{{{0, "mLeadNode", "BattleLead"},
                              {2, "mMercenaryNode", "BattleLeadMercenary"},
                              {1, "mEnemyNode1", nullptr},
                              {3, "mEnemyNode2", "BattleCommonEnemy"},
                              {5, "mEnemyNode3", "BattleCommonEnemy"}}};
};
