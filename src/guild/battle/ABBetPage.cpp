// A bet on one of the two guilds of a match that has not begun. Only one bet stands at a time.
#include "config/GuildTables.h"
#include "dialogs/DecisionPage.h"
#include "guild/battle/ABPage.h"
#include "ui/RewardSlots.h"

using namespace AllianceBattle_pb;

namespace {

constexpr int kRewardSlots = 4;

// `outcome` is "Win" or "Fail".
void showRewards(View& view, const std::string& outcome, const Rewards& rewards) {
  // Node and event names are built from the outcome: "Win" gives mWinRewardNode, mWinNum and
  // onWinFrame. The layout has to follow this pattern for both outcomes.
  const std::string stem = "m" + outcome;
  NodeHelper::fillRewardItemWithParams(view, rewards, kRewardSlots,
                                       {.mainNode = stem + "RewardNode",
                                        .countNode = stem + "Num",
                                        .nameNode = stem + "Name",
                                        .frameNode = stem + "Frame",
                                        .picNode = stem + "Pic",
                                        .tipEvent = "on" + outcome + "Frame",
                                        .tip = kPrizeTip});
}

// Keeps the match's id and looks the match up at each use, so no pointer is held across a reply
// that may replace the matches. choose must run before the page is pushed.
class ABBetPage final : public ABPage {
 public:
  explicit ABBetPage(Game& game)
      : ABPage(game, "ABBetPage", "GuildBetPopUp",
               {ZQ_pb::ALLIANCE_BATTLE_FIGHT_BET_S, ZQ_pb::ALLIANCE_BATTLE_FIGHT_REPORT_S}) {
    on("onBet", &ABBetPage::confirmBet);
    on("onLeftGuild", [this] { pickOrView(&AFUnit::leftid); });
    on("onRightGuild", [this] { pickOrView(&AFUnit::rightid); });
  }

  void choose(int64_t fightId, int round, bool isLast) {
    fightId_ = fightId;
    round_ = round;
    isLast_ = isLast;
    // The left guild is picked in advance, so a bet can be confirmed without pressing a side
    // first.
    if (match()) pickedGuildId_ = match()->leftid();
  }

 private:
  const AFUnit* match() const { return findMatch(fightId_, isLast_); }

  void onEnter() override {
    // Clears the slots of an earlier showing, since refreshPage fills them only if both the match
    // and a row for the round are found.
    showRewards(*this, "Win", {});
    showRewards(*this, "Fail", {});
    refreshPage();
  }

  void refreshPage() override {
    const AFUnit* shown = match();
    if (!shown) return;

    if (const ABBetRow* bet = ConfigManager::getABBetCfg(game()).lookup(round_)) {
      showRewards(*this, "Win", bet->winReward);
      showRewards(*this, "Fail", bet->failReward);
      // Gold takes precedence: a cost of 0 gold and 500 coins shows the coin text with 500.
      setText("mBetCost", bet->costGold != 0 ? text("@ABBetTex2", bet->costGold) : text("@ABBetTex3", bet->costCoins));
    }
    const bool hasBet = store().hasBet;
    setText({{"mLeftName", shown->leftname()},
             {"mRightName", shown->rightname()},
             {"mBetLabel", text(hasBet ? "@ABHasBet" : "@ABBet")}});
    setEnabled("mBetBtn", !hasBet);
    showBuffs(*shown);

    // A bet already placed on this match overrides the local pick.
    if (hasBet && shown->has_investedid()) pickedGuildId_ = shown->investedid();
    // With a bet standing but no investedid here, neither side is marked. If investedid equals the
    // right guild's id, only mTexBG2 is shown.
    const bool marksPick = !hasBet || shown->has_investedid();
    const bool leftPicked = pickedGuildId_ == shown->leftid();
    setVisible({{"mTexBG1", marksPick && leftPicked}, {"mTexBG2", marksPick && !leftPicked}});
  }

  // The first press on the other guild moves the pick, and a press on the picked one opens its
  // teams. Once a bet stands, the pick is fixed and either side opens its teams.
  void pickOrView(int64_t (AFUnit::*side)() const) {
    if (!match()) return;
    const int64_t guildId = (match()->*side)();
    if (guildId == pickedGuildId_ || store().hasBet) return showTeams(guildId, TeamView::arrangeable);
    pickedGuildId_ = guildId;
    refreshPage();
  }

  void confirmBet() {
    if (!match()) return;
    // Filled in before the question, so a yes sends the match and guild that were chosen at the
    // press.
    ZQInvest bet;
    bet.set_versusid(fightId_);
    bet.set_allianceid(pickedGuildId_);
    PageManager::showConfirm(game(), text("@InvestmentTipTitle"), text("@InvestmentTip"),
                             onYes([this, bet] { send(ZQ_pb::ALLIANCE_BATTLE_FIGHT_BET_C, bet); }));
  }

  int64_t fightId_ = 0;
  int round_ = 1;
  bool isLast_ = false;
  int64_t pickedGuildId_ = 0;
};

}  // namespace

void showBetPageByFightId(Game& game, int64_t fightId, int round, bool isLast) {
  // Comes before the push because onEnter already looks up the match by these values.
  game.use<ABBetPage>().choose(fightId, round, isLast);
  PageManager::pushPage(game, "ABBetPage");
}

void addABBetPage(PageCatalogue& pages) { pages.add<ABBetPage>("ABBetPage"); }
