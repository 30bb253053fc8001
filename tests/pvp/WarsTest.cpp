// The camp war and the team war.
#include "PvpTest.h"
#include "config/GameConfig.h"
#include "host/scene/Layout.h"
#include "host/scene/ScrollView.h"
#include "host/scene/TouchLayer.h"
#include "mainscene/NoticePointState.h"
#include "pvp/campwar/CampWarManager.h"
#include "pvp/teamwar/TeamWarData.h"

namespace {

using namespace ZQ_pb;
using testing::SizeIs;

class CampWarTest : public PvpTest {
 protected:
  void setState(std::string_view fields) { push(CAMPWAR_STATE_SYNC_S, fmt::format("mainInfo {{ {} }}", fields)); }

  // `own` fills personalState, while `fields` stands at the top level, where rankInfo,
  // campReportInfo and campRemainTime belong. Both camps are in each push, so a call without
  // scores sends 0 for both. Red is camp 2 and comes first in the text.
  void pushBattle(std::string_view fields, std::string_view own = "", int blue = 0, int red = 0) {
    push(CAMPWAR_INFO_SYNC_S, fmt::format("campInfo {{ campId: 2 totalScore: {} }} campInfo {{ campId: 1 totalScore: "
                                          "{} }} personalState {{ {} }} {}",
                                          red, blue, own, fields));
  }

  void enterBattlefield() {
    setState("state: 3 isJoin: 1");
    visit("CampFightPage");
  }

  // Ends in a space, so that several reports can be joined with + into one push.
  static std::string report(int type, std::string_view name) {
    return fmt::format(R"(campReportInfo {{ reportType: {} argsNum: 3 argString: ["{}", "x", "y"] }} )", type, name);
  }

  Node& sceneNode(std::string_view name) { return *driver().findLayout("CampWarBattlePage").getVarNode(name); }
};

TEST_F(CampWarTest, TheEntryPageFollowsTheState) {
  struct Case {
    const char *state, *label, *clock;
    bool canEnter, canSwitch;
  };
  visit("CampMainPage");
  // The clock shows leftTime in seconds, 3600 as 01:00:00, but in state 4 it stays at zero despite
  // the 99. isAuto closes the entrance in state 2, and in state 3 the switch sends nothing.
  for (const Case& war : {Case{"state: 1 leftTime: 3600", "@BeforeCampFightStart", "01:00:00", false, true},
                          Case{"state: 2 leftTime: 60", "@BeforeCampFightStart", "00:01:00", true, true},
                          Case{"state: 2 isAuto: 1", "@BeforeCampFightStart", "00:00:00", false, true},
                          Case{"state: 3 leftTime: 1800", "@BeforeCampFightEnd", "00:30:00", true, false},
                          Case{"state: 4 leftTime: 99", "@BeforeCampFightEnd", "00:00:00", true, true}}) {
    SCOPED_TRACE(war.state);
    setState(war.state);
    tap("onAutomatic");
    EXPECT_EQ(textOf("mBeforeOrStartLabel"), war.label);
    EXPECT_EQ(textOf("mCD"), war.clock);
    EXPECT_EQ(node("mEnterFightBtn").enabled, war.canEnter);
    // true counts as 1 and false as 0: one request or none. Reading sent() also empties it for the
    // next case.
    EXPECT_THAT(sent(), SizeIs(war.canSwitch));
  }

  // Two entries for three slots: the 0 in the second invites a choice, and the third, which has no
  // entry, is shown as disabled.
  push(SKILL_BAG_S, "roleId: 1 skillId2: [1, 0]");
  EXPECT_EQ(node("mSkillPic02").image, GameConfig::Image::ClickToSelect);
  EXPECT_EQ(node("mSkillPic03").image, GameConfig::Image::SkillDisable);
  push(LAST_CAMPWAR_RANK_SYNC_S, "winCampId: 1");
  tap("onRanking");
  EXPECT_THAT(floats(), ElementsAre("@CampHasNoLastRank"));
}

TEST_F(CampWarTest, ReportsArriveOneAGapCleanedAndFiltered) {
  enterBattlefield();
  // Types 1 and 3 have texts, 9 has none. After 1.05 seconds just the first report is out, its
  // angle brackets turned into asterisks; three seconds later the second is out too.
  pushBattle(report(1, "<Ann>") + report(3, "Bob") + report(9, "Unknown"));
  wait(1.05);
  EXPECT_THAT(shownText(), HasSubstr("*Ann* defeated"));
  EXPECT_THAT(shownText(), Not(HasSubstr("Bob")));
  wait(3);
  EXPECT_THAT(shownText(), HasSubstr("You defeated Bob"));
  EXPECT_THAT(shownText(), Not(HasSubstr("Unknown")));

  tap("onPersonalReport");
  EXPECT_THAT(shownText(), testing::AllOf(HasSubstr("Bob"), Not(HasSubstr("Ann"))));
  tap("onAllReport");
  EXPECT_THAT(shownText(), HasSubstr("Ann"));
}

TEST_F(CampWarTest, TheFeedHoldsStillUnderAFingerUntilTheTouchIsCancelled) {
  enterBattlefield();
  auto& touches = dynamic_cast<TouchLayer&>(sceneNode("mFeedTouch"));
  const auto& feed = dynamic_cast<ScrollView&>(sceneNode("mContent"));
  const float emptyHeight = feed.scrollSize().height;
  pushBattle(report(1, "Ann") + report(1, "Bob"));
  touches.handleTouch({.phase = TouchPhase::Moved});
  wait(1.05);
  EXPECT_EQ(feed.scrollSize().height, emptyHeight);
  touches.handleTouch({.phase = TouchPhase::Cancelled});
  wait(1.05);
  EXPECT_NE(feed.scrollSize().height, emptyHeight);
  // The offset is that of the content's lower edge, so this sum puts its upper edge at the top of
  // the view: a content 60 high in a view of 200 lies at 140.
  EXPECT_FLOAT_EQ(feed.contentOffset().y + feed.scrollSize().height, feed.viewSize().height);
}

TEST_F(CampWarTest, TheQueueKeepsTheNewestReportsOfWholePushesAndOfThisPlayer) {
  std::string burst;
  for (int i = 0; i < 40; ++i) burst += report(1, std::to_string(i));
  pushBattle(burst, "", 7);
  // With one campInfo in place of two, the push is ignored as a whole: neither its score of 99 nor
  // its report may replace the 7 and the "39" of the burst.
  push(CAMPWAR_INFO_SYNC_S, "campInfo { campId: 1 totalScore: 99 } " + report(1, "dropped"));
  auto& war = game().use<CampWarManager>();
  // Of 40 reports the last reportMax + 1 stay. This is an assertion because back() on an empty
  // list is undefined.
  ASSERT_THAT(war.campReportList, SizeIs(GameConfig::CampWar::reportMax + 1));
  EXPECT_EQ(war.campReportList.back().argstring(0), "39");
  EXPECT_EQ(war.getCurrentPointByCampId(1), 7);

  driver().setServerOn(true);
  driver().relogin(false);
  EXPECT_EQ(war.getCurrentPointByCampId(1), 0);
}

TEST_F(CampWarTest, TheBattlefieldDrawsScoresKillersAndStatistics) {
  enterBattlefield();
  // The scale is twice blue's share: 30 to 10 gives 2 * 30 / 40 = 1.5. Without points there is
  // nothing to divide by, and the scale is 1.
  for (const auto& [blue, red, scale] : {std::tuple(0, 0, 1.f), {30, 10, 1.5f}, {0, 5, 0.f}, {5, 0, 2.f}}) {
    pushBattle("", "", blue, red);
    EXPECT_FLOAT_EQ(sceneNode("mCampWarHp").scaleX(), scale) << blue << ':' << red;
  }

  // The places follow the rank and not the order of arrival, and the third stays hidden for want
  // of an entry.
  pushBattle(R"(rankInfo { rank: 2 playerName: "Second" } rankInfo { rank: 1 playerName: "First" playerId: 7 })",
             "curWinStreak: 3 totalLose: 1");
  EXPECT_EQ(textOf("mNo1Name"), "First");
  EXPECT_FALSE(isShown("mNo3Node"));
  EXPECT_EQ(textOf("mContinuousKillGoldNum"), "9600");

  pushBattle("", "curWinStreak: 0 totalLose: 2");
  EXPECT_TRUE(isShown("mCampPrepareNode"));
  EXPECT_EQ(textOf("mNowNum"), "0");
  EXPECT_EQ(textOf("mFailureNum"), "2");
  EXPECT_EQ(textOf("mContinuousKillGoldNum"), "0");
}

TEST_F(CampWarTest, TheBattlefieldIsLeftOnceTheWarHasClosedAndThePlayerIsOut) {
  enterBattlefield();
  pushBattle("campRemainTime: 90");
  // The first remaining time starts the clock and the later one doesn't move it: it reads
  // 00:01:30, not 00:08:20.
  pushBattle("campRemainTime: 500");
  wait();
  EXPECT_EQ(textOf("mCD"), "00:01:30");
  setState("state: 4 isJoin: 1");
  EXPECT_TRUE(isShown("mHasFinishNode"));
  // Neither the closed war nor the new state is enough to leave the page while isJoin is 1.
  setState("state: 1 isJoin: 1");
  wait();
  EXPECT_EQ(topPage(), "CampFightPage");
  setState("state: 1 isJoin: 0");
  wait();
  EXPECT_EQ(topPage(), "CampMainPage");
}

class TeamWarTest : public PvpTest {
 protected:
  bool hasDot() { return game().use<NoticePointState>().REGINMENTWAR_POINT; }

  Strings shownButtons() {
    Strings shown;
    for (const char* name : {"mCreateTeamNode", "mJoinRanksNode", "mCancleTeamNode", "mControlTeamNode"}) {
      if (isShown(name)) shown.push_back(name);
    }
    return shown;
  }
};

TEST_F(TeamWarTest, ThePlayersPlaceChoosesTheButtons) {
  visit("RegimentWarPage");
  EXPECT_EQ(textOf("mExplainTex"), "@BattleEnd");
  // isJoin 1 offers to create or to join, though isCaptain is 2; with isJoin 2, isCaptain 1 offers
  // to cancel and 2 to control. Only the first push has a period, so the later ones must leave the
  // clock alone.
  for (const auto& [sync, buttons] : std::vector<std::pair<const char*, Strings>>{
           {"battleState: 0 period: 3600 isJoin: 1 isCaptain: 2", {"mCreateTeamNode", "mJoinRanksNode"}},
           {"battleState: 0 isJoin: 2 isCaptain: 1", {"mCancleTeamNode"}},
           {"battleState: 0 isJoin: 2 isCaptain: 2", {"mControlTeamNode"}}}) {
    push(TEAM_BATTLE_SYNC_S, sync);
    wait();
    EXPECT_EQ(shownButtons(), buttons) << sync;
    EXPECT_EQ(textOf("mCD"), "01:00:00");
  }
  EXPECT_TRUE(hasDot());

  push(TEAM_BATTLE_SYNC_S, "battleState: 3 isJoin: 2");
  EXPECT_THAT(shownButtons(), IsEmpty());
  EXPECT_THAT(textOf("mExplainTex"), StartsWith("@BattleINGRound"));
  EXPECT_FALSE(hasDot());
}

TEST_F(TeamWarTest, CreatingATeamNeedsItsPriceAndPutsTheDotOut) {
  visit("RegimentWarPage");
  push(TEAM_BATTLE_SYNC_S, "battleState: 0 isJoin: 1");
  setGold(49);
  play("tap onCreateTeam\ntap onConfirmation\ntap onCancel");
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_TRUE(hasDot());
  setGold(50);
  play("tap onCreateTeam\ntap onConfirmation");
  EXPECT_THAT(sent(), ElementsAre("CREATE_TEAM_C"));
  // No answer has come from the silent server: the request itself puts the dot out.
  EXPECT_FALSE(hasDot());
}

TEST_F(TeamWarTest, MembersFollowTheCaptainFromTheWeakestAndAreKickedAtTheCappedPrice) {
  visit("RegimentWarControlPage");
  // The members arrive with 300, 200 and 100. The captain goes first whatever the strength, then
  // come 100 and 300.
  push(TEAM_MEMBER_SYNC_S, R"(kickCount: 14
    memberInfo { playerName: "Strong" playerId: 3 roleCfgId: 1 fightValue: 300 }
    memberInfo { playerName: "Captain" roleCfgId: 1 fightValue: 200 isCaptain: 2 }
    memberInfo { playerName: "Weak" playerId: 2 roleCfgId: 1 fightValue: 100 skillCfgId: [101, 9999, 103] })");
  constexpr const char* kRow = "RegimentWarTeamContent";
  EXPECT_THAT(column("mName", kRow), ElementsAre("Captain", "Weak", "Strong"));
  EXPECT_THAT(textOf("mTotalFighting"), HasSubstr("600"));
  // Rows count from 1, so this is the captain's, which has no buttons.
  EXPECT_FALSE(node("mBtnNode", kRow, 1).visible);
  // The unknown skill 9999 hides its own slot and doesn't let 103 move up into it.
  EXPECT_FALSE(node("mSkill2", kRow, 2).visible);
  EXPECT_TRUE(node("mSkill3", kRow, 2).visible);

  tap("onKick", kRow, 2);
  EXPECT_THAT(textOf("mDecisionTex"), HasSubstr("100"));
  tap("onConfirmation");
  EXPECT_THAT(sent(), ElementsAre("KICK_MEMBER_C kickPlayerId: 2"));

  tap("onReturnButton");
  // One member is left, not four: a push replaces the list.
  push(TEAM_MEMBER_SYNC_S, "memberInfo { roleCfgId: 1 }");
  EXPECT_THAT(game().use<TeamWarData>().TeamList, SizeIs(1));
}

}  // namespace
