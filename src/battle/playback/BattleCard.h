// One fighter's card, in the idle fight or a replay: its head, bars, buffs and marks, and what pops up over it.
// The pop-ups are made once, with the card, and run again for every action.
#pragma once

#include <cstdint>
#include <string>

#include "battle/playback/BattleFighters.h"
#include "runtime/View.h"

class BattleCard final : public Attachment {
 public:
  // The card of a view whose layout is one of the cards.
  static BattleCard& of(View& view) { return view.attach<BattleCard>("card"); }

  explicit BattleCard(View& view);

  View& view() const { return view_; }

  // Shows a fighter who enters with these hit points and mana.
  void onInitWithPos(const BattleCharacter& fighter, std::int64_t hp, std::int64_t mp);
  // Shows the buffs, hit points and mana that an action has left the fighter with.
  void showCondition(const BattlePerson& person, const BattleCharacter& fighter);
  void resetBuffState();

  void showActionNumber(std::int64_t value, std::int64_t effectType);
  void showSkillNameAni(const std::string& name);
  void showHitAni();
  void showBUFFAni();

  void showAttactAni() { view_.runAnimation("Attack"); }
  void showDefenceAni() { view_.runAnimation("Repel"); }
  void showDefaultAni() { view_.runAnimation("Default Timeline"); }

  void showNormalState() { showMarks(false, false); }
  void showDieAni() { showMarks(true, false); }
  void showEscapeAni() { showMarks(false, true); }

 private:
  void assembleAniNodeInPersonNode();
  NodeRef<Layout> addPopUp(std::string_view holderName, std::string_view layoutName);
  void showIdentity(const BattleCharacter& fighter);
  // As many as the card has room for, and a count of the others.
  void showBuffs(const BattlePerson& person);
  void showGauge(std::string_view label, std::string_view bar, std::int64_t value, std::int64_t maximum);
  void showMarks(bool dead, bool escaped);

  View& view_;
  NodeRef<Layout> personHitOrBufLayout;
  NodeRef<Layout> normalNumLayout;
  NodeRef<Layout> critsNumLayout;
  NodeRef<Layout> dodgeNumLayout;
  NodeRef<Layout> healNumLayout;
  NodeRef<Layout> gainMPNumLayout;
  NodeRef<Layout> skillNameLayout;
};

// How one person takes part in an action.
struct BattleRole {
  bool hitAni = false;
  bool buffAni = false;
  bool isPassive = false;

  static BattleRole ofTarget() { return {.hitAni = true, .isPassive = true}; }
  // One who recovers glows; one who acts on nobody else flashes as if hit.
  static BattleRole ofActor(const BattleAction& action);
};

// Asks for the view of the hero or mercenary at that position; a monster has none.
void viewBattleFighter(Game& game, const BattleFighters& fighters, std::int64_t pos);
