/*
 * Shows one fighter's card: identity, gauges, buffs and marks are written to the view itself,
 * while numbers, hits and skill names run on small layouts placed over it. The constructor makes
 * those layouts once, so that later calls only set a text and run a timeline. onInitWithPos fills
 * the card for a new fighter, and showCondition brings it up to date after an action. The code at
 * the end settles which animation an actor gets and which page a tapped fighter opens.
 */
#include "battle/playback/BattleCard.h"

#include <fmt/core.h>

#include "battle/playback/BuffLine.h"
#include "config/GameConfig.h"
#include "config/RoleTables.h"
#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Label.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "mercenary/ViewMercenaryInfoPage.h"
#include "player/UserInfo.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "protobuf/Const_pb.h"

namespace {

// The text is set before the timeline starts, so the animation never opens with the previous one.
// Without such a label the animation still runs.
void popUp(Layout& layout, std::string_view timeline, std::string_view labelName, std::string text) {
  if (auto* label = layout.getVar<Label>(labelName)) label->setString(std::move(text));
  layout.runAnimation(timeline);
}

// Expects a value without a sign of its own: 35 with '-' gives "-35", but -35 would give "--35".
void popNumber(Layout& layout, char sign, std::int64_t value) {
  popUp(layout, "showNum", "mNumLabel", fmt::format("{}{}", sign, value));
}

}  // namespace

BattleCard::BattleCard(View& view) : view_(view) { assembleAniNodeInPersonNode(); }

void BattleCard::assembleAniNodeInPersonNode() {
  personHitOrBufLayout = addPopUp("mPersonHitOrBufNode", "BattleHitOrBuff");
  // The five number layouts share one holder but have separate timelines, so running one does not
  // rewind another.
  normalNumLayout = addPopUp("mPersonHitNumberNode", "BattleNormalNum");
  critsNumLayout = addPopUp("mPersonHitNumberNode", "BattleCritsNum");
  dodgeNumLayout = addPopUp("mPersonHitNumberNode", "BattleDodgeNum");
  healNumLayout = addPopUp("mPersonHitNumberNode", "BattleHealNum");
  gainMPNumLayout = addPopUp("mPersonHitNumberNode", "BattleGainMPNum");
  skillNameLayout = addPopUp("mSkillAniNode", "BattleSkillNameAni");
}

NodeRef<Layout> BattleCard::addPopUp(std::string_view holderName, std::string_view layoutName) {
  Node& holder = view_.node(holderName);
  const auto layout = holder.scene().createLayout(layoutName);
  holder.addChild(layout);
  return layout;
}

void BattleCard::onInitWithPos(const BattleCharacter& fighter, std::int64_t hp, std::int64_t mp) {
  showIdentity(fighter);
  resetBuffState();
  // Both bars are filled first because showGauge leaves a bar alone at 0/0. Otherwise a fighter
  // without mana would keep the bar of the one before.
  view_.setProgress("mHpBar", 1);
  view_.setProgress("mMpBar", 1);
  showGauge("mHP", "mHpBar", hp, fighter.hp());
  showGauge("mMp", "mMpBar", mp, fighter.mp());
  showDefaultAni();
}

void BattleCard::showIdentity(const BattleCharacter& fighter) {
  Game& game = view_.game();
  const int itemId = static_cast<int>(fighter.itemid());
  if (isPlayersFighter(fighter)) {
    game.use<UserInfo>().syncRoleInfo();
    const RoleRow* role = ConfigManager::getRoleCfg(game).lookup(itemId);
    view_.setImage("mHeadCircle", role ? role->icon : "");
    view_.setText("mName", fmt::format("{} Lv.{}", fighter.name(), fighter.level()));
    view_.setColor("mName", GameConfig::ColorMap::COLOR_PURPLE);
  } else {
    const MonsterRow* monster = ConfigManager::getMonsterCfg(game).lookup(itemId);
    view_.setImage("mHeadCircle", monster ? monster->icon : "");
    // The table's level goes before the one sent with the fighter, which serves only for a monster
    // missing from the table.
    view_.setText("mName", fmt::format(" Lv.{} {}", monster ? monster->level : fighter.level(), fighter.name()));
    view_.setColor("mName", GameConfig::ColorMap::COLOR_WHITE);
  }
}

void BattleCard::showCondition(const BattlePerson& person, const BattleCharacter& fighter) {
  showBuffs(person);
  showGauge("mHP", "mHpBar", person.hp(), fighter.hp());
  showGauge("mMp", "mMpBar", person.mp(), fighter.mp());
}

// The text always shows the raw numbers, while the bar takes their ratio: 30 of 120 gives 0.25.
// The casts matter, as whole-number division would give 0. A maximum of 0 is kept out of the
// division.
void BattleCard::showGauge(std::string_view label, std::string_view bar, std::int64_t value, std::int64_t maximum) {
  view_.setText(label, fmt::format("{}/{}", value, maximum));
  if (maximum != 0) {
    view_.setProgress(bar, static_cast<double>(value) / static_cast<double>(maximum));
  } else if (value != 0) {  // one who has no mana at all keeps a full bar
    view_.setProgress(bar, value > 0 ? 1 : 0);
  }
}

void BattleCard::showBuffs(const BattlePerson& person) {
  Game& game = view_.game();
  auto& label = view_.node<HostHTMLLabel>("mBuff");
  BuffLine line(game, person);
  // Overflow can be measured only once the text is in the label, so each round sets it, measures
  // and hides one more buff. The loop also ends when hideOne has nothing left to hide, even if the
  // text still does not fit.
  do {
    label.setString(line.markup(game));
  } while (label.overflows() && line.hideOne());
}

void BattleCard::resetBuffState() { view_.setRichText("mBuff", ""); }

void BattleCard::showActionNumber(std::int64_t value, std::int64_t effectType) {
  // A miss plays without a number, and an effect type not listed shows nothing.
  switch (effectType) {
    case Battle_pb::EFFECT_DAMAGE:
      return popNumber(*normalNumLayout, '-', value);
    case Battle_pb::EFFECT_CRITS:
      return popNumber(*critsNumLayout, '-', value);
    case Battle_pb::EFFECT_MISS:
      return dodgeNumLayout->runAnimation("showNum");
    case Battle_pb::EFFECT_HEAL:
      return popNumber(*healNumLayout, '+', value);
    case Battle_pb::EFFECT_RECOVERMP:
      return popNumber(*gainMPNumLayout, '+', value);
  }
}

void BattleCard::showSkillNameAni(const std::string& name) { popUp(*skillNameLayout, "TextAni", "mWordText", name); }
void BattleCard::showHitAni() { personHitOrBufLayout->runAnimation("Hit"); }
void BattleCard::showBUFFAni() { personHitOrBufLayout->runAnimation("BUFF"); }

// Sets both marks at once, so showing one takes the other away.
void BattleCard::showMarks(bool dead, bool escaped) {
  view_.setVisible({{"mDeathNode", dead}, {"mEscapeNode", escaped}});
}

// An attacker with at least one target gets neither animation; the hit is then shown on the
// targets.
BattleRole BattleRole::ofActor(const BattleAction& action) {
  const bool recovers = action.type() == Battle_pb::ACTION_RECOVERMP || action.type() == Battle_pb::ACTION_RECOVERHP;
  return {.hitAni = !recovers && action.passive().empty(), .buffAni = recovers};
}

void viewBattleFighter(Game& game, const BattleFighters& fighters, std::int64_t pos) {
  const auto owner = fighters.ownerOf(pos);
  if (!owner) return;
  // Dereferenced without a test: this relies on ownerOf giving an owner only where a fighter
  // stands.
  const BattleCharacter& fighter = *fighters.find(pos);
  if (fighter.type() == Const_pb::MAIN_ROLE) PageManager::viewPlayerInfo(game, *owner);
  if (fighter.type() == Const_pb::MERCENARY) PageManager::viewMercenaryInfo(game, *owner, fighter.id());
}
