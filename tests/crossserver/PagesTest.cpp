/*
 * Drives the war's pages as a player would, against a server that says nothing by itself. Each
 * test sets the clock, visits a page, pushes replies written as protobuf text, taps, and then
 * compares the drawn nodes, the floating lines and the requests sent. The enter helpers bring the
 * client to the closed view, the open view or the match board, and the tests go on from there.
 * Since the clock and the server's word are set separately, a test can make them disagree and
 * watch the client ask again.
 */
#include "crossserver/CrossServerTest.h"
#include "host/services/Language.h"

using namespace ZQ_pb;
using testing::SizeIs;

namespace {

constexpr const char* kCell = "CrossServerWarEventViewContent";
constexpr const char* kListRow = "CrossServerWarPopUpContent";
constexpr const char* kPlacingRow = "CrossServerWarRewardContent1";
constexpr const char* kBetRow = "CrossServerWarRewardContent2";

// The viewer is player 12.
std::string player(int side, int id) {
  // Doubled braces are literal ones to fmt. The trailing space lets fragments be joined: side 1
  // and id 7 give player1 { playerIdentify: "s*1*7" playerName: "P7" playerItemId: 1 }.
  return fmt::format(R"(player{} {{ playerIdentify: "s*1*{}" playerName: "P{}" playerItemId: 1 }} )", side, id, id);
}

std::string versus(int first, int second) { return player(1, first) + player(2, second); }

class CrossServerPagesTest : public CrossServerTest {
 protected:
  void tellOpen(std::string_view fields = "") {
    // The extra fields land inside openState, beside battleId, and not at the top level of the
    // message.
    push(OPCODE_CS_BATTLESTATE_S,
         fmt::format(R"(playerIdentify: "s*1*12" connectedCsServer: 1 state: 1 openState {{ battleId: 3 {} }})",
                     fields));
  }

  void tellClosed(std::string_view fields = "") {
    push(OPCODE_CS_BATTLESTATE_S,
         fmt::format(R"(playerIdentify: "s*1*12" connectedCsServer: 1 state: 2 closeState {{ battleId: 3 {} }})",
                     fields));
  }

  void enterClosed(std::string_view fields = "") {
    // 08:00 on 8 March lies within sign-up, which ends at 20:00 that day, so the closed state
    // agrees with the clock.
    at(march(8));
    visit("CrossServerWar");
    tellClosed(fields);
  }

  void enterOpen(int64_t time, std::string_view fields = "") {
    at(time);
    visit("CrossServerWar");
    tellOpen(fields);
    wait(1.1);
  }

  // From the top: the viewer against 123, and 7 without an opponent.
  void tellBoard(int stage, std::string_view firstMatch = "") {
    // The matches are sent in the reverse of the order shown, and the viewer is sent as player2
    // though the board draws him on the left. The extra fields go to the match of 7, which is how
    // a test names its winner.
    push(OPCODE_CS_WARINFO_S, fmt::format(R"(playerIdentify: "s*1*12" battleStage: {} winPlayers {{ {} {} }} )"
                                          R"(winPlayers {{ vsIdentify: "v" battleStage: 8 {} }})",
                                          stage, player(1, 7), firstMatch, versus(123, 12)));
  }

  // Past the second request that every visit makes.
  void enterBoard(int64_t time) {
    enterOpen(time);
    tap("onViewMatchBtn");
    tellBoard(8, R"(winnerPlayer: "s*1*7")");
    wait(1.1);
    tellBoard(8, R"(winnerPlayer: "s*1*7")");
    // Reading the requests also empties the record, so a test begins with none pending.
    sent();
  }

  // The war's requests in that time; a silent server is sent heartbeats too.
  Strings sentWithin(double seconds) {
    wait(seconds);
    Strings requests = sent();
    std::erase_if(requests, [](const std::string& request) { return !request.starts_with("OPCODE_CS_"); });
    return requests;
  }
};

TEST_F(CrossServerPagesTest, TheHubLeadsToTheWarAndItsDotFollowsTheSchedule) {
  visit("PVPActivityPage");
  wait();
  EXPECT_TRUE(isShown("mCrossServerWarPoint"));
  // One second after 08:00 on 20 March the stage is FINISHED, which ends the war period and with
  // it the dot.
  at(march(20) + 1);
  EXPECT_FALSE(isShown("mCrossServerWarPoint"));
  push(FETCH_WORLD_BOSS_BANNER_S);
  tap("onCrossServerWar");
  EXPECT_THAT(sent(), ElementsAre("OPCODE_CS_BATTLESTATE_C"));
  // Without a connected war server the main node stays hidden, even though the state sent is the
  // open one.
  push(OPCODE_CS_BATTLESTATE_S, "connectedCsServer: 0 state: 1 openState { battleId: 3 }");
  EXPECT_FALSE(isShown("mMainNode"));
}

TEST_F(CrossServerPagesTest, SigningUpNeedsTheLevelAndTurnsTheButtonIntoARenewal) {
  enterClosed();
  setHero(49, 9000);
  tap("onEnrollBtn");
  EXPECT_THAT(floats(), ElementsAre("@CSSignUpLevelLimit(50)"));
  setHero(50, 9000);
  // The refusal comes first: the second pass finds the button still offering sign-up and can send
  // the request again. The count of 9 is shown after either reply.
  for (const char* state : {"-1", "0"}) {
    EXPECT_EQ(textOf("mEnrollTex"), "@CSSignUp");
    tap("onEnrollBtn");
    EXPECT_THAT(sent(), ElementsAre(R"(OPCODE_CS_SIGNUP_C playerIdentify: "s*1*12" battleId: 3)"));
    push(OPCODE_CS_SIGNUP_S, fmt::format("signUpState: {} signUpCount: 9", state));
    EXPECT_EQ(textOf("mRegistrationNum"), "9");
  }
  EXPECT_THAT(floats(), ElementsAre("@CSSignUpFailed", "@CSSignUpSuccess"));
  // Once signed up, the same button asks for confirmation and then sends the line-up again instead
  // of a second sign-up.
  tap("onEnrollBtn");
  tap("onConfirmation");
  EXPECT_THAT(sent(), ElementsAre(R"(OPCODE_CS_REFRESH_BATTLEARRAY_C playerIdentify: "s*1*12")"));
}

TEST_F(CrossServerPagesTest, WorshipNeedsTheServersWordAndTheMoney) {
  enterClosed();
  setGold(99);
  tap("onWorshipButton");
  const auto enabled = [&] {
    return std::vector{node("mLWBtn").enabled, node("mIWBtn").enabled, node("mSWBtn").enabled};
  };
  EXPECT_THAT(enabled(), ElementsAre(false, false, false));
  push(OPCODE_CS_WORSHIPSTATE_S, "primaryState: 1");
  // With 99 gold, the server's primaryState enables the middle button alone. Before that word and
  // after a worship has succeeded, all three are disabled.
  EXPECT_THAT(enabled(), ElementsAre(false, true, false));
  push(OPCODE_CS_WORSHIPGET_S, "worshipType: 2 worshipSucc: true worshipState: 1");
  EXPECT_THAT(enabled(), ElementsAre(false, false, false));
}

TEST_F(CrossServerPagesTest, TheStateIsAskedForAfterOneSecondThenEveryTenUntilItAgreesWithTheClock) {
  enterClosed();
  EXPECT_THAT(sentWithin(3), IsEmpty());
  // The clock is now in the knockout while the server's last word was the closed state. This
  // disagreement starts the polling.
  at(signUpEnd() + 1);
  EXPECT_THAT(sentWithin(0.9), IsEmpty());
  EXPECT_THAT(sentWithin(0.2), ElementsAre("OPCODE_CS_BATTLESTATE_C"));
  tellClosed();
  // The second closed reply changes nothing, so the next request is due ten seconds after the
  // first: none within 9.5 seconds, one within the following second.
  EXPECT_THAT(sentWithin(9.5), IsEmpty());
  EXPECT_THAT(sentWithin(1), SizeIs(1));
  tellOpen();
  // Continued polling would send two requests in 25 seconds. A single one shows that agreement
  // stopped it.
  EXPECT_THAT(sentWithin(25), SizeIs(1));  // the timer that was already running
  EXPECT_TRUE(isShown("mMakeWar"));
  EXPECT_EQ(textOf("mNowTex02"), "@CSTimeStage3");
}

TEST_F(CrossServerPagesTest, TheOpenViewCountsDownToTheNextRoundAndIsThenRebuilt) {
  enterOpen(march(12) - 5, "lsGoingStage: 6 lsGoingGroup: 2");
  EXPECT_EQ(textOf("mPromotionLab"), "@CSStop@CSCurrentStage6(@ResurrectionGroup)");
  EXPECT_EQ(textOf("mNowTex01"), "@CSTimeStage8");
  EXPECT_EQ(textOf("mNowTime1"), "");
  // The view is entered five seconds before the round, and enterOpen lets one second pass, which
  // leaves four. The wait below then carries the clock past the one-second delay with which a
  // round begins.
  EXPECT_EQ(textOf("mNowTime2"), "@CSTimeLeft(00:00:04)");
  EXPECT_EQ(textOf("mNextDay"), "@MonthDay(3, 12)");
  wait(5.5);
  EXPECT_EQ(textOf("mNowTex01"), "@CSTimeStage9");
  EXPECT_EQ(textOf("mNowTex02") + textOf("mNowTime2"), "");
}

TEST_F(CrossServerPagesTest, TheTop16AreOfThePreviousEditionInOrderOfPlace) {
  enterClosed(R"(winTop1Player { playerIdentify: "s*1*1" playerItemId: 1 })");
  tap("onRebornList");
  // The current edition is 3, so the list is asked for with battleId 2.
  EXPECT_THAT(sent(), ElementsAre(R"(CS_16_INFO_C type: 2 battleId: 2 playerIdentify: "s*1*12")"));
  push(CS_16_INFO_S, R"(players { index: 9 playerName: "I" } players { index: 4 playerName: "D" } )"
                     R"(players { index: 1 playerName: "A" })");
  EXPECT_THAT(column("mName", "CrossServerWarRankingContent1"), ElementsAre("A", "I"));
  EXPECT_THAT(column("mName", "CrossServerWarRankingContent2"), ElementsAre("D"));
}

TEST_F(CrossServerPagesTest, ABetNeedsASideAndTheStakeAndIsThenMarked) {
  enterBoard(march(11) + kHour);
  EXPECT_THAT(column("mLeftPlayerName", kCell), ElementsAre("P12", "P7"));
  tap("onChargeBtn", kCell, 1);
  // The balance is one coin short of the 100000 staked in this round. The first confirmation fails
  // for want of a side, the second for want of money, and neither sends a request.
  pushBalance("coin: 99999");
  tap("onConfirm");
  tap("onRBottomRourBtn");
  tap("onConfirm");
  EXPECT_THAT(floats(), ElementsAre("@CSSelectedBetButton", "@CSBetGoldsNotEnough"));
  pushBalance("coin: 100000");
  tap("onConfirm");
  EXPECT_THAT(sent(),
              ElementsAre(R"(OPCODE_CS_BET_CLICK_C playerIdentify: "s*1*12" betStage: 8 betPlayer: "s*1*123")"));
  push(OPCODE_CS_BET_CLICK_S, R"(betSucc: true betPlayer: "s*1*123")");
  EXPECT_FALSE(node("mConfirm").enabled);
  tap("onClose");
  EXPECT_TRUE(node("mRightPic", kCell, 1).visible);
  EXPECT_FALSE(node("mLeftPic", kCell, 1).visible);
  // The bet on the first match also closes betting on the second, whose button could be pressed
  // before.
  EXPECT_FALSE(node("mChargeBtn", kCell, 2).enabled);
}

TEST_F(CrossServerPagesTest, AnAcceptedBetLocksThePopupEvenIfTheReplyNamesNobody) {
  enterBoard(march(11) + kHour);
  tap("onChargeBtn", kCell, 1);
  tap("onLBottomRourBtn");
  push(OPCODE_CS_BET_CLICK_S, "betSucc: true");
  // Had the page relied on the name in the reply, a success without betPlayer would have left
  // these buttons open to a second bet.
  for (const char* button : {"mLBottomRourBtn", "mRBottomRourBtn", "mConfirm"})
    EXPECT_FALSE(node(button).enabled) << button;
}

TEST_F(CrossServerPagesTest, AMissingOpponentCanBeNeitherBackedNorViewed) {
  enterBoard(march(11) + kHour);
  tap("onRightFrame", kCell, 2);
  EXPECT_THAT(floats(), ElementsAre("@error_12"));
  tap("onChargeBtn", kCell, 2);
  EXPECT_FALSE(node("mRBottomRourBtn").enabled);
  tap("onRFrame");
  // Covers both attempts: neither the board's empty frame nor the popup's may ask for a line-up.
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(CrossServerPagesTest, OnlyThePageThatAskedTakesABattleArray) {
  enterBoard(march(11) + kHour);
  tap("onChargeBtn", kCell, 1);
  tap("onLFrame");
  push(OPCODE_CS_BATTLEARRAY_INFO_S, "resultOK: false");
  // The board lies open under the popup. Exactly one line shows that it did not also react to the
  // reply.
  EXPECT_THAT(floats(), ElementsAre("@CSGetBattleInfoFailed"));
}

TEST_F(CrossServerPagesTest, TheBoardFollowsTheWindowsPollsToAWinnerAndLeavesAtTheEnd) {
  enterBoard(march(11) + kHour);
  // This reply names no winner, so the match of 7 is undecided again and the board has something
  // to wait for.
  tellBoard(8);
  const auto shows = [&](const char* centre, bool canRenew) {
    EXPECT_TRUE(node(centre, kCell).visible) << centre;
    EXPECT_EQ(node("mUpdateTeamBtn").enabled, canRenew) << centre;
  };
  shows("mChargeNode", true);
  at(march(11) + kBet);
  shows("mPlayingNode", false);
  // No polling takes place while the battle runs. It starts one second after 20:30 and repeats
  // every ten seconds until a winner is named.
  EXPECT_THAT(sentWithin(12), IsEmpty());
  at(march(11) + kBet + kBattle);
  shows("mReplayNode", true);
  EXPECT_THAT(sentWithin(1.1),
              ElementsAre(R"(OPCODE_CS_WARINFO_C playerIdentify: "s*1*12" battleId: 3 battleStage: 8)"));
  tellBoard(8);
  EXPECT_THAT(sentWithin(10.1), SizeIs(1));
  tellBoard(8, R"(winnerPlayer: "s*1*7")");
  EXPECT_THAT(sentWithin(25), SizeIs(1));  // the timer that was already running

  at(march(12) + 1);
  // With the next round the board asks for battle stage 10 instead of 8. Once the cross-server
  // knockout begins, it closes and returns to the war's main page.
  EXPECT_THAT(sentWithin(10.1), ElementsAre(HasSubstr("battleStage: 10")));
  at(march(14) + 1);
  EXPECT_EQ(topPage(), "CrossServerWar");
}

TEST_F(CrossServerPagesTest, TurnsFollowTheSwappedSides) {
  enterBoard(march(12) - kHour);
  tap("onReplayBtn", kCell, 1);
  // The winners are numbered by the server's sides. In this match side 1 is player 123, drawn on
  // the right, and side 2 is the viewer, drawn on the left. So turn 1 marks the right and turn 2
  // the left.
  push(OPCODE_CS_WARPLAYBACK_LISTSTATE_S, "resultOK: true winnerId: [1, 2]");
  EXPECT_THAT(node("mRightPic", kListRow, 1).image, HasSubstr("win"));
  EXPECT_THAT(node("mLeftPic", kListRow, 2).image, HasSubstr("win"));
  sent();
  tap("onView", kListRow, 2);
  // Rows count from one but turnIndex from zero, so row 2 asks for turn 1.
  EXPECT_THAT(sent(), ElementsAre(R"(OPCODE_CS_WARPLAYBACK_C vsIdentify: "v" turnIndex: 1)"));
}

TEST_F(CrossServerPagesTest, OwnMatchesAreSummedUpAndAReplayFindsItsHeroByTheWholeId) {
  enterOpen(march(10) - kHour);
  tap("onViewMatchBtn");
  push(
      OPCODE_CS_MYPLAYBACK_S,
      fmt::format(R"(playerIdentify: "s*1*123" totalLsKonckout: 5 lsGoingStage: 12 lsGoingGroup: 2 )"
                  "konckoutVs {{ battleStage: 4 battleGroup: 1 {} }} konckoutVs {{ battleStage: 4 battleGroup: 2 {} }}",
                  player(1, 123), versus(12, 123)));
  // The figures 3 and 2 together make the 5 of totalLsKonckout.
  EXPECT_EQ(textOf("mTheWarTimesTex"), "@CSKnockoutCount(@CSBattleName_4, 3, 2, @TheSupernova@CSBattleRank_3)");
  EXPECT_THAT(column("mRightPlayerName", kListRow), ElementsAre("P12", ""));
  // Neither match is decided: only the side without a player has the winner's empty identity.
  const auto result = [this](const char* side, int row) { return node(side, kListRow, row).image; };
  EXPECT_THAT(result("mLeftPic", 1), HasSubstr("lose"));
  EXPECT_THAT(result("mRightPic", 1), HasSubstr("lose"));
  EXPECT_THAT(result("mLeftPic", 2), HasSubstr("lose"));
  EXPECT_THAT(result("mRightPic", 2), HasSubstr("win"));

  tap("onView", kListRow, 1);
  push(OPCODE_CS_WARPLAYBACK_S,
       "battleData { character { pos: 0 type: 1 itemId: 1 hp: 9 playerId: 123 } "
       "character { pos: 1 type: 1 itemId: 1 hp: 9 playerId: 12 } }");
  sent();
  tap("onView", "BattlePersonRight");
  // Ids 12 and 123 share their beginning. Matching by a part of the identity could pick the wrong
  // fighter, so the request must name the whole of s*1*12.
  EXPECT_THAT(sent(), ElementsAre(R"(OPCODE_CS_BATTLEARRAY_INFO_C version: 1 viewIdentify: "s*1*12")"));
}

TEST_F(CrossServerPagesTest, RewardsAreFetchedForThePlacingReachedAndForABetWon) {
  enterOpen(march(19) + kHour);
  tap("onFightGetRewardBtn");
  push(OPCODE_CS_SHOW_REWARDS_S, fmt::format("awardInfo {{ rankType: 4 finalStage: 22 }} betAwardInfo {{ awardState: 2 "
                                             "vsPlayer {{ battleStage: 6 {} }} }}",
                                             versus(1, 2)));
  EXPECT_EQ(textOf("mYourRankingNum"), "@CSBattleRank_999");
  play("tap onCrossWOTK\ntap onTheSupernova");
  // The reply granted rankType 4, so row 4 can be drawn and row 5 cannot.
  EXPECT_FALSE(node("mDrawBtn", kPlacingRow, 5).enabled);
  EXPECT_EQ(node("mRewardItemNum4", kPlacingRow, 4).text, "25W");
  sent();
  tap("onDrawBtn", kPlacingRow, 4);
  push(OPCODE_CS_GET_REWARD_RANK_S, "fetchSucc: true rankType: 4 finalStage: 22 drawed: true");
  EXPECT_THAT(column("mDrawTex", kPlacingRow), ElementsAre("@Draw", "@Draw", "@Draw", "@HasDraw", "@Draw"));
  tap("onBPReward");
  tap("onDrawBtn", kBetRow);
  EXPECT_THAT(sent(), ElementsAre("OPCODE_CS_GET_REWARD_RANK_C battleId: 3 rankType: 4",
                                  "OPCODE_CS_GET_REWARD_BET_C battleId: 3 betStage: 6"));
  push(OPCODE_CS_GET_REWARD_BET_S, "fetchSucc: true betStage: 6 awardState: 3");
  EXPECT_FALSE(node("mDrawBtn", kBetRow).enabled);

  // An empty reply must clear what the earlier one showed, both the bet rows and the placing.
  push(OPCODE_CS_SHOW_REWARDS_S);
  EXPECT_EQ(rowCount(kBetRow), 0);
  tap("onCrossWOTK");
  EXPECT_EQ(textOf("mYourRankingNum"), "@CSBattleRank_999");
}

TEST_F(CrossServerPagesTest, RewardsAreThoseOfThePresentProfessionAndTheirPictureIsNoFormat) {
  // The setting holds three kinds of placeholder. Only %d may be filled, here with 16; the
  // remaining %s and {} must come through as plain text and never reach a formatter.
  options.settings["CS_Reward_Title_Num"] = "top%d_%s{}.png";
  restart();
  driver().setServerOn(false);
  // The page is visited twice within one run, so a reward list kept from the first profession
  // would show the wrong gem in the second pass.
  for (const auto& [profession, gem] : {std::pair{1, "gem_red"}, {3, "gem_blue"}}) {
    visit("PVPActivityPage");
    pushHero(fmt::format("itemId: 1 prof: {} level: 60", profession));
    visit("CSBattleRewardPage");
    push(OPCODE_CS_SHOW_REWARDS_S);
    EXPECT_THAT(node("mRewardItem3", kPlacingRow).image, HasSubstr(gem));
  }
  EXPECT_EQ(node("mRewardNumPic", kPlacingRow).image, "top16_%s{}.png");
}

TEST_F(CrossServerPagesTest, TheRulesNameTheLineUpButtonAsItReads) {
  // Real wording is needed here; with keys shown, the rules could not be compared with the
  // button's label.
  host().language().setShowsKeys(false);
  enterOpen(march(11) + kHour);
  tap("onRuleBtn");
  push(OPCODE_CS_RULE_S, R"(serverNames: "Frost")");
  const std::string rules = shownText();
  EXPECT_THAT(rules, HasSubstr(language("@CSUpdateBattleArray")));
  EXPECT_THAT(rules, Not(HasSubstr("array")));
}

TEST_F(CrossServerPagesTest, AnotherPlayerInheritsNothing) {
  enterBoard(march(11) + kHour);
  play("tap onChargeBtn CrossServerWarEventViewContent 1\ntap onClose\ntap onMyGame");
  tellOpen();
  tap("onRuleBtn");
  push(OPCODE_CS_RULE_S, R"(serverNames: "<b>Frost")");
  EXPECT_THAT(shownText(), HasSubstr("*b*Frost"));
  // The server is on just for the log-in. Everything gathered above belongs to player 12, and the
  // pages opened afterwards must neither show it nor send his identity.
  play("server on\nrelogin other\nserver off");

  driver().change("CrossServerWarDisplay");
  EXPECT_THAT(sent(), Not(Contains(HasSubstr("s*1*12"))));
  push(OPCODE_CS_BATTLEARRAY_INFO_S);
  tap("onImperialBtn");
  EXPECT_EQ(rowCount(kCell), 0);
  driver().open("CrossServerWarDisplayBet");
  EXPECT_EQ(textOf("mLPlayerName"), "");
  enterOpen(march(11) + kHour);
  sent();
  tap("onRuleBtn");
  // The rules are requested again, so the text received by the former player is not reused.
  EXPECT_THAT(sent(), ElementsAre("OPCODE_CS_RULE_C battleId: 3"));
}

}  // namespace
