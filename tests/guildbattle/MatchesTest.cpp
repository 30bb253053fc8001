// The match list, and the inspire, the bet and the report that it leads to.
#include "GuildBattleTest.h"
#include "guild/battle/ABConfig.h"

namespace {

using namespace ZQ_pb;

constexpr const char* kRow = "GuildAgainstPlanContent";

// In the list that openList sends, rows 1, 4, 5, 8 and 9 are titles, matches 1 and 2 stand on rows
// 2 and 3, and matches 7 and 8 on rows 6 and 7. The row constants hold for this list alone: a
// filter or a new fight list shifts the rows.
class MatchesTest : public GuildBattleTest {
 protected:
  // The list's rows; each round's title comes before its matches.
  enum { kDecided = 2, kRunning, kOwnOpen = 6, kOtherOpen };

  // Match 1 is decided, 2 is running, 7 is open with guild 1 in it, and 8 is open between two
  // other guilds. The outcome goes into match 1; an empty one leaves it finished without a winner.
  void openList(std::string_view inspires = "", std::string_view outcome = "winId: 1") {
    enter(105, fightList(match("round32_16", 1, 1, 2, fmt::format("state: 3 {}", outcome)) +
                         match("round32_16", 2, 3, 4, "state: 2") + match("round8_4", 7, 3, 1) +
                         match("round8_4", 8, 5, 6, "state: 1 rightBuffId: 2")) +
                   std::string(inspires));
    tap("onAgainstPlan");
  }

  // sent() hands over the requests made since its last call, so this check also clears the way for
  // later ones. The tap must be the first on this match, because a report already received is not
  // requested again.
  void openReport(const std::string& subBattles) {
    tap("onMatchInvestment", kRow, kDecided);
    EXPECT_THAT(sent(), ElementsAre("ALLIANCE_BATTLE_TEAM_FIGHT_INFO_C unitId: 1 isLastSession: false"));
    push(ALLIANCE_BATTLE_TEAM_FIGHT_INFO_S, R"(leftName: "G1" rightName: "G2" )" + subBattles);
  }
};

TEST_F(MatchesTest, TheListShowsAllMatchesOrOneGuildsUnderEveryRoundsTitle) {
  openList();
  EXPECT_EQ(rowCount(kRow), 9);
  EXPECT_EQ(node("mCamp1", kRow, kDecided).color, ABConfig::WinColor);
  EXPECT_FALSE(node("mInspireNode", kRow, kOwnOpen).visible) << "the server has sent no count";
  tap("onMatchInvestment", kRow, kRunning);
  EXPECT_THAT(floats(), ElementsAre("@ABFightNoFinish"));

  tap("onClose");
  // Button 3 stands for guild 3, the left side of the second match. It plays in matches 2 and 7,
  // so five titles and two matches remain, and match 7 moves up to row 5.
  tap("onGuildBtn3");
  EXPECT_EQ(rowCount(kRow), 7);
  tap("onMatchInvestment", kRow, 5);
  EXPECT_EQ(textOf("mBetCost"), "@ABBetTex2(60)") << "the stake of round 3";
}

TEST_F(MatchesTest, OneBetStandsUntilItsMatchBegins) {
  openList();
  tap("onMatchInvestment", kRow, kOtherOpen);
  EXPECT_TRUE(isShown("mTexBG1") && isShown("mBuffNode2"));
  EXPECT_FALSE(isShown("mBuffNode1"));
  // The two taps on the right guild yield a single request for its teams, and the cancelled bet
  // sends nothing.
  play("tap onRightGuild\ntap onRightGuild\ntap onBet\ntap onCancel\ntap onBet\ntap onConfirmation");
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_TEAM_DETAIL_INFO_C allianceId: 6",
                                  "ALLIANCE_BATTLE_FIGHT_BET_C versusId: 8 allianceId: 6"));

  push(ALLIANCE_BATTLE_FIGHT_BET_S, "versusId: 8 allianceId: 6");
  EXPECT_FALSE(node("mBetBtn").enabled);
  // With the bet placed, a tap on the other side no longer moves the choice.
  tap("onLeftGuild");
  EXPECT_TRUE(isShown("mTexBG2"));
  tap("onClose");
  EXPECT_EQ(node("mMatchInvestment", kRow, kOtherOpen).text, "@ABHasBet");
  EXPECT_TRUE(node("mMatchBtn", kRow, kOtherOpen).enabled && node("mMatchBtn", kRow, kDecided).enabled);
  EXPECT_FALSE(node("mMatchBtn", kRow, kOwnOpen).enabled);

  // Match 8 is now decided and match 9 has come. Three titles, match 8 and another title precede
  // it, which puts match 9 on row 6, open to a new bet.
  enter(107, fightList(match("round8_4", 8, 5, 6, "state: 3 investedId: 6") + match("round4_2", 9, 6, 1)));
  play("tap onClose\ntap onAgainstPlan");
  EXPECT_TRUE(node("mMatchBtn", kRow, 6).enabled);
}

TEST_F(MatchesTest, TheInspireQuestionStaysOpenUntilTheLimit) {
  openList("selfInspireNum: 4 totalSelfInspireNum: 9");
  EXPECT_FALSE(node("mInspireNode", kRow, kOtherOpen).visible);
  tap("onInspire", kRow, kOwnOpen);
  pushBalance("gold: 19");
  // 19 gold is one short of the price. The cancel leaves the inspire question itself open, since
  // the next confirmation still reaches it.
  play("tap onConfirmation\ntap onCancel");
  EXPECT_THAT(sent(), IsEmpty());

  pushBalance("gold: 20");
  tap("onConfirmation");
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_BATTLE_INSPIRE_C"));
  push(ALLIANCE_BATTLE_INSPIRE_S, "inspireTimes: 5 totalInspireTimes: 10");
  EXPECT_THAT(shownText(), HasSubstr("(10)"));
  // Five own inspirations are the limit, so this confirmation closes the question without a
  // request.
  tap("onConfirmation");
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_EQ(topPage(), "ABMainPage");
}

TEST_F(MatchesTest, AReportLeavesByesAndIsAskedForOnce) {
  openList();
  // Winners 1 to 3 are left teams and 4 to 6 right teams, so 5 is right team 2. Battle 13 pairs
  // left team 3 with right team 1 and therefore takes the fourth place, leaving the third empty.
  openReport(subBattle(11, 1, 1, 1) + subBattle(12, 2, 2, 5) + subBattle(13, 3, 1, 3));
  play("tap onClose\ntap onMatchInvestment GuildAgainstPlanContent 2");
  EXPECT_EQ(textOf("mName5"), "");
  EXPECT_EQ(textOf("mName7"), "@ABTeamName3");
  EXPECT_EQ(node("mName4").color, ABConfig::WinColor);
  EXPECT_FALSE(isShown("mRound3"));

  tap("onShowBattle3");
  EXPECT_THAT(floats(), ElementsAre("@ABRoundEmpty"));
  tap("onShowBattle4");
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_BATTLE_FIGHT_REPORT_C battleId: 13"));
  push(ALLIANCE_BATTLE_FIGHT_REPORT_S, "battleInfo {}");
  EXPECT_EQ(textOf("mCampName2"), "G2");
  EXPECT_EQ(textOf("mBonusDamage1"), "@AttrName_2009 +15%");
  EXPECT_EQ(textOf("mBonusDamage2"), "@AttrName_2103 +30");
}

TEST_F(MatchesTest, TheWinMarkFollowsTheMatchsWinnerAndElseTheSubBattles) {
  for (const auto& [outcome, winMark] : {std::pair{"winId: 1", "mWin1"}, {"", "mWin2"}}) {
    // A fresh client for each case, as the report kept from the first would suppress the request
    // that openReport expects.
    restart();
    SetUp();
    openList("", outcome);
    // Each side wins one sub-battle and the right side wins the last, so the right is marked when
    // the match names no winner.
    openReport(subBattle(11, 1, 1, 1) + subBattle(12, 2, 2, 5));
    EXPECT_TRUE(isShown(winMark)) << outcome;
    EXPECT_NE(isShown("mWin1"), isShown("mWin2"));
  }
}

}  // namespace
