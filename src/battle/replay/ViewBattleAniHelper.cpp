/*
 * Builds the cards of a fight in the scroll view and plays each action on them.
 * doPrepareAllCharacter has to come before any action, as it fills FightChar and charNodeList,
 * which clicks, kill messages and effects look up by position. Rows are numbered from the top but
 * placed by their height above the bottom, so the number of rows must be known before the first
 * card is placed. A reset empties fighters, cards and kill counts together, which keeps them about
 * the same fight.
 */
#include "battle/replay/ViewBattleAniHelper.h"

#include "battle/playback/BattleActionLines.h"
#include "battle/playback/BattleCard.h"
#include "battle/playback/BattleLines.h"
#include "config/GameConfig.h"
#include "dialogs/MessageFlow.h"
#include "host/Log.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"
#include "player/GlobalData.h"
#include "player/UserInfo.h"
#include "protobuf/Const_pb.h"
#include "pvp/crossserver/CSBattleListPage.h"

namespace {

// The left cards hang by their left edge, the right ones by their right.
constexpr float leftPosX = 10;
constexpr float rightPosX = 600;
constexpr float layoutHeight = 100;
constexpr float kContentWidth = 640;
// Far beyond any team; it keeps a nonsensical position from stretching the scene out of all proportion.
constexpr std::int64_t kHighestPosition = 9999;

constexpr Color kOwnFrame{255, 255, 0};
constexpr int kVicePresident = 1;
constexpr int kPresident = 2;

// A missing position would be read as the field's default and could take another fighter's place,
// so it is turned away like one out of range.
bool hasPlace(const BattleCharacter& fighter) {
  return fighter.has_pos() && fighter.pos() >= 0 && fighter.pos() <= kHighestPosition;
}

// From the top: positions 0 and 1 share row 0.
std::int64_t rowOf(const BattleCharacter& fighter) { return fighter.pos() / 2; }

void fillCard(BattleCard& card, const BattleCharacter& fighter) {
  // Asks whether the current value is present rather than whether it is zero: a fighter recorded
  // with 0 health shows 0, while one without the field shows its hp.
  card.onInitWithPos(fighter, fighter.has_curhp() ? fighter.curhp() : fighter.hp(),
                     fighter.has_curmp() ? fighter.curmp() : fighter.mp());
  View& view = card.view();
  if (fighter.has_playerid() && fighter.playerid() == view.game().use<UserInfo>().playerId()) {
    view.setColor("mBattleFrame", kOwnFrame);
  }
  view.setVisible(
      {{"mPresidentNode", fighter.flag() == kPresident}, {"mVicePresidentNode", fighter.flag() == kVicePresident}});
}

}  // namespace

// The returned view is dropped; the call is made to embed the hint before the animation is wanted.
void ViewBattleAniHelper::initSceneNode() { battleHintLayout(); }

void ViewBattleAniHelper::startBattleAni() { battleHintLayout().runAnimation("start"); }

View& ViewBattleAniHelper::battleHintLayout() { return page_.embed("mHintAniNode", "BattleHintAni"); }

// Sets both nodes, so that showing one winner hides the other.
void ViewBattleAniHelper::showWinner(bool left) { page_.setVisible({{"mWin1", left}, {"mWin2", !left}}); }

void ViewBattleAniHelper::doPrepareAllCharacter(const Battle_pb::BattleInfo::Versus& versus) {
  resetAllCharacter();
  // A pass of its own, as each card's height depends on the final totalSize. Positions 0, 1 and 4
  // give rows 0 and 2, so totalSize is 3 and the empty row 1 keeps its room.
  for (const BattleCharacter& fighter : versus.character()) {
    if (hasPlace(fighter)) totalSize = std::max(totalSize, rowOf(fighter) + 1);
  }
  for (const BattleCharacter& fighter : versus.character()) {
    if (hasPlace(fighter)) doPrepareOneCharacter(fighter);
  }
  auto& view = page_.node<ScrollView>("mContent");
  view.setScrollSize({kContentWidth, static_cast<float>(totalSize) * layoutHeight});
  view.scrollToTop();
}

void ViewBattleAniHelper::doPrepareOneCharacter(const BattleCharacter& fighter) {
  const std::int64_t pos = fighter.pos();
  FightChar.place(fighter);
  // A second fighter for the same position replaces the first in FightChar and reuses its card, so
  // two cards never lie on one place.
  if (BattleCard* taken = cardAt(pos)) return fillCard(*taken, fighter);

  const bool isRight = common::numberIsOdd(pos);
  Node& content = page_.node<ScrollView>("mContent").container();
  const auto layout = content.scene().createLayout(isRight ? "BattlePersonRight" : "BattlePersonLeft");
  // With 3 rows, row 0 stands at 200 and row 2 at 0.
  layout->setPosition(
      {isRight ? rightPosX : leftPosX, static_cast<float>(totalSize - 1 - rowOf(fighter)) * layoutHeight});
  content.addChild(layout, 0, static_cast<int>(pos));

  const auto view = View::of(page_.game(), *layout);
  // Holds the position rather than the fighter, so a click shows whoever FightChar has there at
  // that moment.
  view->on("onView", [this, pos] { onView(pos); });
  BattleCard& card = BattleCard::of(*view);
  charNodeList[pos] = &card;
  fillCard(card, fighter);
}

void ViewBattleAniHelper::onView(std::int64_t pos) {
  Game& game = page_.game();
  // This server doesn't know the heroes of a cross-server match.
  const auto matchRow = game.use<GlobalData>().ViewCSPlayerBattleContentId;
  const auto owner = FightChar.ownerOf(pos);
  // An owner is found only where a fighter stands, so find can't give null here. A mercenary may
  // have an owner too, but goes on to the ordinary view below.
  if (matchRow && owner && FightChar.find(pos)->type() == Const_pb::MAIN_ROLE) {
    return ViewCSPlayerInfo(game, *matchRow, *owner);
  }
  viewBattleFighter(game, FightChar, pos);
}

void ViewBattleAniHelper::resetAllCharacter() {
  // These pointers lead to cards that go with their layouts, so the map must be emptied whenever
  // the container is.
  charNodeList.clear();
  FightChar.clear();
  kills_.clear();
  totalSize = 0;
  page_.node<ScrollView>("mContent").container().removeAllChildren();
}

BattleCard* ViewBattleAniHelper::cardAt(std::int64_t pos) const {
  const auto found = charNodeList.find(pos);
  return found == charNodeList.end() ? nullptr : found->second;
}

void ViewBattleAniHelper::showKillLog(const BattleAction& action) {
  for (const BattlePerson& target : action.passive()) {
    if (target.status() != Battle_pb::PERSON_DEAD) continue;
    // Fresh for each target, or the lines of an earlier kill would float again. The counts in
    // kills_ carry on, so an action that kills two raises the killer's streak twice.
    BattleLines message(page_.game());
    kills_.count(message, FightChar, action.active().pos(), target.pos());
    std::vector<FloatingLine> lines;
    for (const std::string& line : message.lines()) lines.push_back({line, GameConfig::ColorMap::COLOR_GREEN});
    insertMessageFlowSeries(page_.game(), lines, /*htmlFlag=*/true);
  }
}

void ViewBattleAniHelper::onShowActionEffect(const BattleAction& action) {
  // Targets come before the actor, so a fighter that is both ends up with the condition and state
  // of its active entry. An action without an actor still plays on its targets.
  for (const BattlePerson& target : action.passive()) onShowPersonEffect(target, BattleRole::ofTarget());
  if (!action.has_active()) return;
  onShowPersonEffect(action.active(), BattleRole::ofActor(action));
  if (BattleCard* actor = cardAt(action.active().pos()); actor && action.has_skillid()) {
    actor->showSkillNameAni(getSkillNameByIndexId(page_.game(), action.skillid()));
  }
}

void ViewBattleAniHelper::onShowPersonEffect(const BattlePerson& person, const BattleRole& role) {
  BattleCard* card = cardAt(person.pos());
  if (!card) return logWarning("Error in ViewBattleAniHelper:onShowPersonEffect, pos not right {}", person.pos());
  if (person.has_effect()) card->showActionNumber(person.effect().effectvalue(), person.effect().effecttype());
  if (role.hitAni) card->showHitAni();

  // One motion for each person: a buff comes before defending, and defending before attacking. The
  // hit animation above is separate and may go with any of them.
  if (role.buffAni) {
    card->showBUFFAni();
  } else if (role.isPassive) {
    card->showDefenceAni();
  } else {
    card->showAttactAni();
  }
  // A card is made only after its fighter is placed, and a reset clears both, so a position with a
  // card has a fighter to dereference.
  card->showCondition(person, *FightChar.find(person.pos()));
  switch (person.status()) {
    case Battle_pb::PERSON_DEAD:
      return card->showDieAni();
    case Battle_pb::PERSON_ESCAPE:
      return card->showEscapeAni();
    default:
      return card->showNormalState();
  }
}
