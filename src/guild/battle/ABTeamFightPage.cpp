// The own guild's match, live. The server sends every result at once; each is revealed when its countdown ends.
#include "guild/battle/ABConfig.h"
#include "guild/battle/ABPage.h"

using namespace AllianceBattle_pb;
using ABConfig::kBattlefields;

namespace {

std::string timerOf(int subBattle) { return numbered("ABFightingLeftTimer", subBattle); }

// An item's pictures and names go in pairs: 1 and 2 are the sides of its first row, 3 and 4 of its second.

void drawTeams(View& item, int row, int64_t leftTeam, int64_t rightTeam) {
  // Row 2 writes to "mName3" and "mName4".
  item.setText({{numbered("mName", 2 * row - 1), ABConfig::battlefieldName(item.game(), leftTeam)},
                {numbered("mName", 2 * row), ABConfig::battlefieldName(item.game(), rightTeam)}});
}

void drawResult(View& item, int row, const AFDetailUnit& subBattle) {
  namespace Pic = ABConfig::FightPic;
  const bool leftWon = ABMatches::leftWon(subBattle);
  item.setImage({{numbered("mPic", 2 * row - 1), leftWon ? Pic::leftWon : Pic::leftLost},
                 {numbered("mPic", 2 * row), leftWon ? Pic::rightLost : Pic::rightWon}});
  item.setVisible(numbered("mWinPic", leftWon ? 2 * row - 1 : 2 * row), true);
}

// Shows the match held in `CurrentFight`. Each sub-battle with time left has its own timer, whose
// value is written back into the match every frame. When one runs out, the items are rebuilt,
// which restarts the timers and moves `mCurrentRound` on.
class ABTeamFightPage final : public ABStagePage {
 public:
  explicit ABTeamFightPage(Game& game)
      : ABStagePage(game, "ABTeamFightPage", "GuildTeamFightInfoPage", "ABMainPage",
                    {ZQ_pb::ALLIANCE_BATTLE_FIGHT_REPORT_S, ZQ_pb::ALLIANCE_BATTLE_TEAM_FIGHT_INFO_S}) {
    on("onPictureHelpBtn", [&game] { showABHelpPageAtIndex(game); });
    on("onTeamInformationBtn", [this] { showTeams(ownGuildId(), TeamView::viewOnly); });
    // Left running, the old countdowns would be written into the new match.
    on(ZQ_pb::ALLIANCE_BATTLE_ENTER_S, [this](const ZQAFMainEnterSync& state) {
      // A state without a match leaves the shown one and its timers running.
      if (state.has_teamfight()) onEnter();
    });
  }

 private:
  // The current match's sub-battle of that number, from 1; null if there is none.
  AFDetailUnit* subBattle(int number) const {
    // The pointer leads into `CurrentFight` and must not be kept past a new match, so it is
    // fetched anew for each use.
    auto& fight = store().CurrentFight;
    if (!fight || number < 1 || number > std::min(fight->detailunit_size(), ABMatches::kSubBattles)) return nullptr;
    return fight->mutable_detailunit(number - 1);
  }

  void onEnter() override {
    refreshPage();
    rebuildAllItem();
  }

  void onExecute() override {
    if (countDown()) rebuildAllItem();
    ABStagePage::onExecute();
  }

  // Writes the times left into the match, where the next showing takes them up. Gives whether one has run out.
  bool countDown() {
    bool ended = false;
    for (int number = 1; AFDetailUnit* running = subBattle(number); ++number) {
      const auto seconds = timeLeft(timerOf(number));
      if (!seconds) continue;
      running->set_lefttime(*seconds);
      // The loop goes on after a timer that has run out, so that the later times are also written
      // down before the rebuild restarts their timers.
      ended = ended || *seconds <= 0;
    }
    return ended;
  }

  void refreshPage() override {
    const auto& fight = store().CurrentFight;
    if (!fight) return;
    setText(
        {{"mName1", fight->leftname()}, {"mName2", fight->rightname()}, {"mTitle", roundTitle(fight->fightgroup())}});
  }

  std::string roundTitle(int64_t round) const {
    // The group number serves as the round number and is used for a shift below, so it is checked
    // first. Round 2 gives 16 and 8 guilds.
    if (round < GROUP_32 || round > GROUP_2) return "";
    if (round == GROUP_2) return text("@ABFightTex3");
    if (round == GROUP_4) return text("@ABFightTex2");
    const int guilds = ABMatches::guildsInRound(static_cast<int>(round));
    return text("@ABFightTex1", guilds, guilds / 2);
  }

  void buildItem() override {
    if (!store().CurrentFight) return;
    // This must come first: it sets `mCurrentRound`, which decides how many items there are and
    // what each one shows.
    restartCountdowns();

    std::vector<std::string> items{"GuildTeamFightInfoItem1"};
    // A later sub-battle gets its item only once it is running or over. With `mCurrentRound` at 4
    // there are two items if a fourth sub-battle exists, otherwise just the first.
    for (int number = kBattlefields + 1; number <= mCurrentRound && subBattle(number); ++number) {
      items.emplace_back("GuildTeamFightInfoItem2");
    }
    const auto draw = [this](Row& item) {
      if (item.index() == 0) return drawFirstThree(item);
      // Item 0 holds the first three, so item 1 is sub-battle 4 and item 2 is sub-battle 5.
      drawLater(item, kBattlefields + static_cast<int>(item.index()));
    };
    list("mContent").showMixed(items, draw, {.plain = true});
  }

  void restartCountdowns() {
    mCurrentRound = 1;
    for (int number = 1; number <= ABMatches::kSubBattles; ++number) {
      // All five are stopped, whether or not the sub-battle exists, so that no timer is left over
      // from an earlier match that had more of them.
      stopTimer(timerOf(number));
      const AFDetailUnit* unit = subBattle(number);
      if (!unit) continue;
      if (unit->lefttime() > 0) {
        startTimer(timerOf(number), unit->lefttime());
      } else {
        // The highest number without time left decides: times of 0, 0, 40, 90 and 140 give 3. With
        // all five at 0 it becomes 6.
        mCurrentRound = number + 1;
      }
    }
  }

  void drawFirstThree(Row& item) {
    item.setText("mRoundNum", text("@ABFightRoundUnit1"));
    for (int number = 1; number <= kBattlefields; ++number) {
      const bool isOver = number < mCurrentRound;
      drawTeams(item, number, number, number);
      // `mCurrentRound` passes only numbers whose sub-battles exist, so the pointer can't be null
      // here.
      if (isOver) drawResult(item, number, *subBattle(number));
      item.setVisible(numbered("mCheckBtnNode", number), isOver);
    }
    // The animation takes the number of the row's left side: sub-battle 2 runs "BattleHit3".
    if (mCurrentRound <= kBattlefields) item.runAnimation(numbered("BattleHit", 2 * mCurrentRound - 1));
    item.onNumbered("onCheckReport", [this](int number) { replay(number); });
  }

  void drawLater(Row& item, int number) {
    // `buildItem` adds this item only where the sub-battle exists, which makes the dereference
    // valid.
    const AFDetailUnit& unit = *subBattle(number);
    // The first three share heading 1, so sub-battle 4 gets heading 2 and sub-battle 5 gets
    // heading 3.
    item.setText("mRoundNum", text(numbered("@ABFightRoundUnit", number - kBattlefields + 1)));
    drawTeams(item, 1, unit.leftteamindex(), unit.rightteamindex());
    item.setVisible("mCheckBtnNode", number < mCurrentRound);
    item.on("onCheckReport1", [this, number] { replay(number); });
    if (number < mCurrentRound) return drawResult(item, 1, unit);
    item.runAnimation("BattleHit1");
  }

  void replay(int number) {
    // The sub-battle is looked up at the tap, as the match may have changed since the item was
    // drawn. Finding one also proves that `CurrentFight` is set.
    if (const AFDetailUnit* unit = subBattle(number)) store().requestReplay(*store().CurrentFight, *unit);
  }

  // The sub-battle that is being fought; one past the last when all are over.
  int mCurrentRound = 1;
};

}  // namespace

void addABTeamFightPage(PageCatalogue& pages) { pages.add<ABTeamFightPage>("ABTeamFightPage"); }
