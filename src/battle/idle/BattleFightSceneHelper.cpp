/*
 * Draws the idle fight in five slots, each tied to a position and a page node: even positions are
 * the player's side, odd ones the enemy's. Set-up embeds the cards whose layout is fixed, and the
 * remaining slot gets its card when its fighter is prepared. Actions then find their cards by
 * position and take the fighters' maximum values from FightChar, so both must be filled before an
 * action is shown. Hints and prompts are named timelines run on two further embedded layouts.
 */
#include "battle/idle/BattleFightSceneHelper.h"

#include <algorithm>

#include "battle/playback/BattleActionLines.h"
#include "battle/playback/BattleCard.h"
#include "config/RoleTables.h"
#include "host/Log.h"
#include "host/scene/Layout.h"

namespace {

constexpr int kStunBuff = 1;

// True for a critical hit, or for any effect on someone whose stun buff has a buffround above 0.
// With buffround 2 an ordinary blow makes them recoil; with 0 it does not.
bool recoils(const BattlePerson& person) {
  const auto stuns = [](const auto& buff) { return buff.buffid() == kStunBuff && buff.buffround() > 0; };
  return person.has_effect() &&
         (person.effect().effecttype() == Battle_pb::EFFECT_CRITS || std::ranges::any_of(person.buffinfo(), stuns));
}

}  // namespace

void BattleFightSceneHelper::initSceneNode(const std::function<void()>& onResultShown) {
  clearAllCharacter();
  for (Slot& slot : slots_) {
    // The slot without a layout is left empty until onPrepareCharacter knows the fighter.
    if (slot.chaLayout) putCard(slot, slot.chaLayout);
  }
  battleHintLayout().onAnimationDone("win", onResultShown);
  battleHintLayout().onAnimationDone("lose", onResultShown);
  resetAllCharacter();
}

void BattleFightSceneHelper::clearAllCharacter() {
  for (Slot& slot : slots_) {
    // The page owns the card, so the pointer is dropped before the view goes.
    slot.card = nullptr;
    page_.removeEmbedded(slot.chaNode);
  }
}

// A slot that holds this kind of card already keeps it.
void BattleFightSceneHelper::putCard(Slot& slot, std::string_view layoutName) {
  // Cleared first, since embedding may replace the view that the old card belongs to.
  slot.card = nullptr;
  View& view = page_.embed(slot.chaNode, layoutName);
  view.layout().setTag(slot.pos);
  // Captures the position and not the fighter, so a tap looks up whoever stands there at that
  // time.
  view.on("onView", [this, pos = slot.pos] { viewBattleFighter(page_.game(), FightChar, pos); });
  slot.card = &BattleCard::of(view);
}

// Null, with a warning, for a position without a slot; callers have to test the result.
BattleFightSceneHelper::Slot* BattleFightSceneHelper::slotAt(std::int64_t pos) {
  const auto found = std::ranges::find(slots_, pos, &Slot::pos);
  if (found != slots_.end()) return &*found;
  logWarning("the battle scene has no slot at position {}", pos);
  return nullptr;
}

const char* BattleFightSceneHelper::leaderLayoutOf(const BattleCharacter& fighter) const {
  if (isPlayersFighter(fighter)) return "BattleEnemyLead";
  const MonsterRow* monster = ConfigManager::getMonsterCfg(page_.game()).find(static_cast<int>(fighter.itemid()));
  // A monster missing from the table gets the common card.
  return monster && monster->isBoss ? "BattleBossEnemy" : "BattleCommonEnemy";
}

void BattleFightSceneHelper::onPrepareCharacter(const BattleCharacter& fighter) {
  Slot* slot = slotAt(fighter.pos());
  if (!slot) return;
  // Chosen anew for each fight, as a boss may follow a common monster in the same slot.
  if (!slot->chaLayout) putCard(*slot, leaderLayoutOf(fighter));
  if (!slot->card) return;
  page_.setVisible(slot->chaNode, true);
  slot->card->onInitWithPos(fighter, fighter.hp(), fighter.mp());
}

// With keepSelf only the odd, enemy slots are hidden. The fighters, marks, buffs and animations
// are cleared for both sides either way.
void BattleFightSceneHelper::resetAllCharacter(bool keepSelf) {
  FightChar.clear();
  for (const Slot& slot : slots_) {
    if (!keepSelf || common::numberIsOdd(slot.pos)) page_.setVisible(slot.chaNode, false);
    if (slot.card) slot.card->showNormalState();
  }
  resetAllBuffState();
  resetNextPromptAni();
  resetHintAni();
}

void BattleFightSceneHelper::resetAllBuffState() {
  for (const Slot& slot : slots_) {
    if (slot.card) slot.card->resetBuffState();
  }
}

void BattleFightSceneHelper::onShowActionEffect(const BattleAction& action) {
  // Targets come first, so that someone who is both target and actor ends up showing the condition
  // given for the actor.
  for (const BattlePerson& target : action.passive()) onShowPersonEffect(target, BattleRole::ofTarget());
  if (action.has_active()) onShowPersonEffect(action.active(), BattleRole::ofActor(action));
  // A plain attack has no skill id and so no name to show.
  if (!action.has_skillid()) return;
  if (const Slot* slot = slotAt(action.active().pos()); slot && slot->card) {
    slot->card->showSkillNameAni(getSkillNameByIndexId(page_.game(), action.skillid()));
  }
}

void BattleFightSceneHelper::onShowPersonEffect(const BattlePerson& person, const BattleRole& role) {
  const Slot* slot = slotAt(person.pos());
  if (!slot || !slot->card) return;
  BattleCard& card = *slot->card;
  if (person.has_effect()) card.showActionNumber(person.effect().effectvalue(), person.effect().effecttype());
  if (role.hitAni) card.showHitAni();

  // The number and the hit need only the card, but the gauges need the fighter's maximum values,
  // so without a fighter the rest is skipped.
  const BattleCharacter* fighter = FightChar.find(person.pos());
  if (!fighter) return logWarning("no fighter stands at position {}", person.pos());
  card.showCondition(person, *fighter);
  // Any other status leaves the marks as they are; they stay until resetAllCharacter takes them
  // off.
  if (person.status() == Battle_pb::PERSON_DEAD) card.showDieAni();
  if (person.status() == Battle_pb::PERSON_ESCAPE) card.showEscapeAni();
  if (role.buffAni) {
    card.showBUFFAni();
  } else if (recoils(person)) {
    card.showDefenceAni();
  }
}

void BattleFightSceneHelper::showWhichBattleFlag(std::int64_t battleType) {
  const bool monsters = battleType == Battle_pb::BATTLE_PVE_MONSTER;
  const bool boss = battleType == Battle_pb::BATTLE_PVE_BOSS || battleType == Battle_pb::BATTLE_PVE_ELITE_BOSS;
  // Exactly one flag is visible. Every type that is neither monster nor boss falls to the arena
  // flag.
  page_.setVisible({{"mFontVS", monsters}, {"mFontBOSS", boss}, {"mFontArena", !monsters && !boss}});
}

void BattleFightSceneHelper::refreshCountDownNum(std::int64_t seconds) {
  battleHintLayout().setText("mCoutdown", seconds);
}

View& BattleFightSceneHelper::battleHintLayout() { return page_.embed("mHintAniNode", "BattleHintAni"); }

void BattleFightSceneHelper::runHint(std::string_view timeline) { battleHintLayout().runAnimation(timeline); }

void BattleFightSceneHelper::runPrompt(std::string_view timeline) {
  page_.embed("mNextPromptAniNode", "NextPromptAni").runAnimation(timeline);
}
