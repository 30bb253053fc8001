// Which page a state leads to, how the next state is asked for, and what the stage pages show.
#include "GuildBattleTest.h"
#include "guild/battle/ABManager.h"
#include "guild/battle/ABTeamInfoManager.h"

namespace {

using namespace ZQ_pb;
using StagesTest = GuildBattleTest;

// The steps share one session and their order matters, because a step with empty parts relies on
// what earlier ones sent. State 0 comes three times: first with nothing known, then with a ranking
// that says the guild has not joined, and later with that ranking merely remembered.
TEST_F(StagesTest, EachStateLeadsToItsPageAndAbsentPartsAreKept) {
  struct Step {
    int state;
    std::string parts;
    const char* page;
  };
  // Guild 1 has a match in the first two rounds and none in the third. So 102 and 104 can lead to
  // the fight page, while 106 falls back to the main page although the team fight is still stored.
  const std::string lostInRound2 = fightList(match("round32_16", 1, 1, 2) + match("round16_8", 2, 3, 1));
  for (const Step& step : {Step{0, "", "ABMainPage"},
                           {0, "rankList { hasJoined: false }", "ABHelpPage"},
                           {101, lostInRound2, "ABMainPage"},
                           {0, "", "ABHelpPage"},
                           {102, "", "ABMainPage"},
                           {102, "teamFight { fightGroup: 1 }", "ABTeamFightPage"},
                           {103, "", "ABMainPage"},
                           {104, "", "ABTeamFightPage"},
                           {106, "", "ABMainPage"},
                           {201, "", "ABRewardPage"},
                           {112, "", "ABMainPage"}}) {
    enter(step.state, step.parts);
    EXPECT_EQ(topPage(), step.page) << step.state << " " << step.parts;
  }

  // The stored ranking and team fight would lead to the help and fight pages in these two states,
  // but having no guild overrides both.
  push(ALLIANCE_SWITCH_S, "tag: false");
  for (const int state : {0, 102}) {
    enter(state);
    EXPECT_EQ(topPage(), "ABMainPage") << "without a guild, in state " << state;
  }
  EXPECT_EQ(textOf("mAgainstGuild"), "@ABNotJoinGuild");
}

TEST_F(StagesTest, TheHelpStopsAtItsEndsAndOnceLeftStaysAway) {
  enter(0, "rankList { hasJoined: false }");
  // The help opens on its first picture, so going back changes nothing. The file numbers do not
  // follow the page order: the first is Pic08 and the last Pic04.
  tap("onFrontPage");
  EXPECT_EQ(node("mPicHelp").image, "UI/PitureHelp/Pic08.png");
  for (int i = 0; i < 10; ++i) tap("onNextPage");
  EXPECT_EQ(node("mPicHelp").image, "UI/PitureHelp/Pic04.png");

  tap("onChoiceBattlefield");
  EXPECT_EQ(topPage(), "ABJoinPage");
  // The stored ranking still says that the guild has not joined, which led to the help before.
  // Having left the help once is what now leads to the main page.
  enter(0);
  EXPECT_EQ(topPage(), "ABMainPage");
}

TEST_F(StagesTest, AStageThatIsOverIsAskedForUntilOneWithTimeLeftComes) {
  push(CLIENT_SETTING_PUSH, R"(params { key: "allianceBattleAutoRefresh" value: "60" })");
  enter(101);
  // The two waits add up to 2.5 seconds, so the 2 seconds of this stage run out during the second
  // one, and one request follows.
  push(ALLIANCE_BATTLE_ENTER_S, "battleState: 101 leftTime: 2");
  wait(1.5);
  EXPECT_THAT(sent(), IsEmpty());
  wait(1);
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_BATTLE_ENTER_C"));
  EXPECT_EQ(textOf("mFinishNum"), "@ActivityRebateClose");

  // A reply without time left does not end the asking: two more requests go out within 2 seconds.
  // The stage entered next has 600 seconds and stops them.
  push(ALLIANCE_BATTLE_ENTER_S, "battleState: 101 leftTime: 0");
  wait(2);
  EXPECT_EQ(sent().size(), 2);
  enter(102);
  wait(5);
  EXPECT_THAT(sent(), IsEmpty());
}

// The cases run one after another on the same client, so a case without parts, such as state 104,
// is judged with the fight list of the case before it still stored.
TEST_F(StagesTest, TheBottomLineTellsTheOwnGuildsProspects) {
  struct Case {
    int state;
    std::string parts;
    const char* against;
    // Null when it is hidden.
    const char* opponent;
  };
  // The same text serves in the fight list and in the ranking, as both messages carry an estimated
  // opponent under this field name.
  const std::string foe = R"(estimateAllianceItemInfo { id: 2 name: "Foe" } )";
  const auto ranking = [](const std::string& rest) { return "rankList { hasJoined: true " + rest + " }"; };
  // A rank of 40 is outside the 32 places and counts as a failure, whereas rank 0 does not.
  // Failure group 2 is worded with 16, and group 5 has a text without a number.
  for (const Case& shown : {Case{0, ranking("selfRank: 40"), "@ABFailure", nullptr},
                            {0, ranking("selfRank: 0"), "@EstimateAgainstGuildTitle", "@ABRankOutOf32"},
                            {101, fightList(""), "@ABFailure", nullptr},
                            {103, fightList(foe), "@EstimateAgainstGuildTitle2(16)", "Foe"},
                            {104, "", "@EstimateAgainstGuildTitle4", nullptr},
                            {106, fightList(foe + "failureGroup: 2"), "@ABFailureTex(16)", "Foe"},
                            {110, fightList(foe + "failureGroup: 5"), "@ABFailureTex2", "Foe"},
                            {0, ranking(foe), "@EstimateAgainstGuildTitle", "Foe"}}) {
    SCOPED_TRACE(shown.parts);
    enter(shown.state, shown.parts);
    EXPECT_EQ(textOf("mAgainstGuild"), shown.against);
    EXPECT_EQ(isShown("mGuildVitalityNum"), shown.state == 0);
    // A mismatch ends the test here, before the text is read. The null check below is needed as
    // well, because HasSubstr cannot take a null pointer.
    ASSERT_EQ(isShown("mGuildNameLab"), shown.opponent != nullptr);
    if (shown.opponent) {
      EXPECT_THAT(textOf("mGuildNameLab"), HasSubstr(shown.opponent));
    }
  }
}

// The digits in a line's name are the round's size, the match and the side: mWinLine3212 is the
// round of 32, match 1, right side, where guild 6 won.
TEST_F(StagesTest, TheBracketMarksWinnersTheLatestBetAndTheChampion) {
  const std::string firstRound = match("round32_16", 1, 5, 6, "state: 3 winId: 6 investedId: 5") +
                                 match("round32_16", 2, 1, 8, "state: 3 winId: 1");
  // Match 3 names a winner but is still in state 1, so neither its line nor its result is shown.
  // Its bet on guild 6 is later than the one on guild 5 and takes over the bet word.
  enter(103, fightList(firstRound + match("round16_8", 3, 6, 1, "state: 1 winId: 6 investedId: 6")));
  for (const char* name : {"mWinLine3212", "mWinLine3221", "mResult322"}) EXPECT_TRUE(isShown(name)) << name;
  for (const char* name : {"mWinLine3211", "mWinLine1611", "mResult161"}) EXPECT_FALSE(isShown(name)) << name;
  EXPECT_EQ(textOf("mGuildName1"), "G5");
  EXPECT_EQ(textOf("mGuildName2"), "G6(@ABBetWord)");
  EXPECT_NE(node("mBtnPic3").image, node("mBtnPic4").image);
  // Two first-round matches fill four places, so button 5 has no guild behind it and opens
  // nothing.
  tap("onGuildBtn5");
  EXPECT_EQ(topPage(), "ABMainPage");

  tap("onLastReport");
  // An empty reply leaves the main page in place; the last session opens once there are matches to
  // show.
  push(ALLIANCE_BATTLE_LAST_STAGE_FIGHT_INFO_S);
  EXPECT_EQ(topPage(), "ABMainPage");
  push(ALLIANCE_BATTLE_LAST_STAGE_FIGHT_INFO_S,
       fightList(firstRound + match("round2_1", 9, 1, 6, "state: 3 winId: 6 investedId: 6")));
  EXPECT_EQ(topPage(), "ABLastSessionPage");
  // The bracket of the last session leaves out the bet word, even though these matches carry bets.
  EXPECT_EQ(textOf("mGuildName2"), "G6");
  EXPECT_EQ(textOf("mChampionName"), "G6");
  EXPECT_TRUE(isShown("mChampionPic2") && isShown("mWinLine212"));
  EXPECT_FALSE(isShown("mChampionPic3"));
}

// Results 1 and 2 have one guild each, result 3 has two and result 4 has four, so new groups begin
// on rows 1, 2, 3, 5 and 9.
TEST_F(StagesTest, TheStandingsHaveATitleWhereEachResultBegins) {
  std::string guilds;
  for (const int result : {1, 2, 3, 3, 4, 4, 4, 4, 5, 5})
    guilds += fmt::format("rankItemInfos {{ result: {} }}", result);
  enter(201, "rankList { " + guilds + " }");
  std::vector<int> titled;
  for (int row = 1; row <= 10; ++row) {
    if (node("mTitleNode", "GuildBattleRewardContent", row).visible) titled.push_back(row);
  }
  EXPECT_THAT(titled, ElementsAre(1, 2, 3, 5, 9));
  EXPECT_EQ(node("mNum1", "GuildBattleRewardContent", 4).text, "x250");
}

TEST_F(StagesTest, TheOwnMatchRevealsEachResultInTurnAndPausesWhileAway) {
  // The last argument is the seconds until a sub-battle's result may show, counted for all from
  // the same message. Battles 11 and 12 are over at once, 13 ends after 2 seconds, 14 after 4 and
  // 15 after 60.
  const std::string fight = subBattle(11, 1, 1, 1) + subBattle(12, 2, 2, 5) + subBattle(13, 3, 3, 3, 2) +
                            subBattle(14, 1, 2, 5, 4) + subBattle(15, 3, 2, 3, 60);
  enter(102, fightList(match("round32_16", 1, 1, 2)) + "teamFight { fightGroup: 1 " + fight + "}");
  EXPECT_EQ(textOf("mTitle"), "@ABFightTex1(32, 16)");
  EXPECT_TRUE(isShown("mWinPic1") && isShown("mWinPic4"));
  EXPECT_FALSE(isShown("mWinPic5") || isShown("mCheckBtnNode3"));
  EXPECT_EQ(rowCount("GuildTeamFightInfoItem2"), 0);

  wait(2.1);
  EXPECT_TRUE(isShown("mWinPic5"));
  tap("onReturnButton");
  // At this point 2.1 seconds have been counted. If the 5 seconds away counted too, battle 14
  // would be over on return and a second row would stand below it.
  wait(5);
  tap("onMatchInvestment");
  EXPECT_EQ(rowCount("GuildTeamFightInfoItem2"), 1);
  EXPECT_FALSE(isShown("mCheckBtnNode"));

  // The count reaches 4.2 seconds, which ends battle 14 and brings up the row of battle 15.
  wait(2.1);
  EXPECT_EQ(rowCount("GuildTeamFightInfoItem2"), 2);
  tap("onCheckReport1", "GuildTeamFightInfoItem2");
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_BATTLE_FIGHT_REPORT_C battleId: 14"));

  // The state is unchanged, but the sub-battles are new. Battle 21 has 30 seconds left, so its
  // winner must stay hidden, and the mark left by battle 11 has to go.
  enter(102, "teamFight { fightGroup: 1 " + subBattle(21, 1, 1, 1, 30) + "}");
  EXPECT_FALSE(isShown("mWinPic1")) << "a new match starts afresh";
}

TEST_F(StagesTest, OnlyTheSamePlayerKeepsTheRankingAndTheTeams) {
  // The empty rankList still counts as present, which is all that the checks below need. The
  // investedId is what sets hasBet.
  enter(101, "selfInspireNum: 2 rankList {} " + fightList(match("round32_16", 1, 1, 2, "state: 1 investedId: 1")));
  push(ALLIANCE_TEAM_DETAIL_INFO_S, "teamList { index: 1 itemId: 1 }");
  const auto& store = game().use<ABManager>();
  const auto& teams = game().use<ABTeamInfoManager>();
  driver().setServerOn(true);

  // True logs the same player in again and false another one. The fight list, the bet and the
  // inspire count go even for the same player, with -1 standing for a count not yet received.
  driver().relogin(true);
  EXPECT_FALSE(store.fightList || store.hasBet);
  EXPECT_EQ(store.selfInspireNum, -1);
  EXPECT_TRUE(store.rankList && teams.getTeamSizeByIndex(1) > 0);

  driver().relogin(false);
  EXPECT_FALSE(store.rankList || teams.getTeamSizeByIndex(1) > 0);
}

}  // namespace
