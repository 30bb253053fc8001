// The prize wheel with its shop, and the snowfield hunt with its exchange.
#include "activity/ActivityTest.h"
#include "host/scene/Scene.h"
#include "host/services/Clock.h"
#include "runtime/Page.h"

namespace {

using namespace ZQ_pb;

// The tests start on the wheel page with nine spins and 100 credits, and with the packets sent on
// entering already read.
class WheelTest : public ActivityTest {
 protected:
  void SetUp() override {
    openAndEnter(30);
    push(ROULETTE_INFO_S, "leftTime: 600 rouletteLeftTimes: 9 curCredits: 100 todayAccRechargeNum: 99999");
    sent();
  }

  // The rotation in degrees with its full turns included, so a spin can be told from a pointer
  // that was merely set.
  float pointer() { return game().use<PageCatalogue>().page("RoulettePage").node("mPointer").rotation(); }
};

TEST_F(WheelTest, SpinsToTheFirstPrizeAndOnlyThenShowsThemAll) {
  // The recharge of 99999 goes far beyond the last step, and the display stops at ten of ten.
  EXPECT_THAT(textOf("mTodayRechargeTex"), HasSubstr("10/10"));
  // Nine spins are one too few for the tenfold spin, which is refused without sending a packet.
  tap("onTenTimes");
  EXPECT_THAT(floats(), ElementsAre("@RouletteTimesNotEnough"));
  tap("onOneTime");
  EXPECT_THAT(sent(), ElementsAre("ROULETTE_ROTATE_C times: 1"));

  // The pointer goes to the first id, 3. No prize is announced for 99, so four ids give three
  // messages, with the repeated 1 announced twice.
  push(ROULETTE_ROTATE_S, "awardsCfgId: [3, 99, 1, 1] rouletteLeftTimes: 8 curCredits: 110");
  wait(3.8);
  EXPECT_EQ(textOf("mIntegralNum"), "110");
  // Eight full turns and the 90 degrees of prize 3 make 2970. The pointer has arrived, but the
  // prizes are still held back and touches still blocked for a moment longer.
  EXPECT_FLOAT_EQ(pointer(), 8 * 360 + 90);
  EXPECT_THAT(floats(), IsEmpty());
  EXPECT_TRUE(host().scene().isTouchBlocked());
  wait(0.3);
  EXPECT_THAT(floats(), ElementsAre(HasSubstr("Ruby"), HasSubstr("Essence"), HasSubstr("Essence")));
  EXPECT_FALSE(host().scene().isTouchBlocked());

  push(ROULETTE_ROTATE_S, "awardsCfgId: 1");
  // The full turns are taken off before the next spin: 2970 less 2880 leaves 90.
  EXPECT_NEAR(pointer(), 90, 1) << "the next spin starts where this one ended";
  // Closing during a spin must lift the block, since the spin no longer gets to its end.
  play("close RoulettePage");
  EXPECT_FALSE(host().scene().isTouchBlocked());
}

TEST_F(WheelTest, AnExchangeLowersTheBalanceAndHasTheWheelAskAgain) {
  constexpr auto kRow = "Act_InsaneTurnTableContent";
  tap("onIntegralMall");
  push(ROULETTE_INFO_S, "curCredits: 100");
  EXPECT_FALSE(node("mReceive", kRow, 3).enabled);
  tap("onReceive", kRow, 2);
  // The balance in this reply is applied to the shop at once, so even row 1 can no longer be paid
  // for. The last of the three packets below is the wheel asking for its own state again.
  push(ROULETTE_CREDITS_EXCHANGE_S, "curCredits: 0");
  EXPECT_FALSE(node("mReceive", kRow, 1).enabled);
  EXPECT_THAT(sent(), ElementsAre("ROULETTE_INFO_C", "ROULETTE_CREDITS_EXCHANGE_C cfgId: 2", "ROULETTE_INFO_C"));
}

class SnowfieldTest : public ActivityTest {
 protected:
  void SetUp() override {
    openAndEnter(35);
    sent();
  }

  // Adds an opened cell 2 to whatever fields a test passes. The doubled braces come out of the
  // formatting as single ones.
  void pushInfo(std::string_view fields) {
    push(SNOWFIELD_TREASURE_INFO_S, fmt::format(R"({} snowfieldCell {{ index: 2 award: "30000_60001_5" }})", fields));
  }
};

TEST_F(SnowfieldTest, OnlyTheContinuousModeLeavesCellsOpen) {
  // In mode 1 cell 2 is drawn covered although the reply lists it as opened. Stage 9 has no reward
  // row, so its prize shows the locked picture.
  pushInfo("mode: 1 curStage: 9");
  EXPECT_TRUE(isShown("mSnowballNode2"));
  EXPECT_EQ(textOf("mTimeLimit"), "@SnowTreasureDefaultTimes");
  EXPECT_THAT(node("mPic1").image, HasSubstr("locked"));

  // The reply to a search also carries mode and stage. Mode 2 uncovers the cell, and stage 1
  // replaces the locked prize with a real one.
  push(SNOWFIELD_SEARCH_S, R"(snowfieldCell { index: 2 award: "30000_60001_7" } mode: 2 curStage: 1)");
  EXPECT_FALSE(isShown("mSnowballNode2"));
  EXPECT_EQ(textOf("mSnowBallNum2"), "7");
  EXPECT_EQ(textOf("mNum1"), "Bronze Key");
}

// The second stage's reward row is "0", the third's empty.
class SnowfieldEmptyPrizeTest : public SnowfieldTest {
 protected:
  void SetUp() override {
    // The table must be replaced before the base class enters the activity, so that the page never
    // sees the usual rows.
    replaceTable("reward/activity.txt", "35001|30000_63011_1\n35002|0\n35003|\n");
    SnowfieldTest::SetUp();
  }
};

// Three cases are kept apart: a row with a reward, a row that is empty or "0", and no row at all.
// Only the last one shows the locked picture.
TEST_F(SnowfieldEmptyPrizeTest, AStageWithAnEmptyRewardShowsNoSlotAndOnlyAStageWithoutOneIsForbidden) {
  pushInfo("mode: 1 curStage: 1");
  EXPECT_EQ(textOf("mNum1"), "Bronze Key");
  for (const int stage : {2, 3}) {
    // The pushes follow a stage that did have a prize, so the slot must be hidden and its old name
    // cleared.
    pushInfo(fmt::format("mode: 1 curStage: {}", stage));
    EXPECT_FALSE(isShown("mPrize1")) << stage;
    EXPECT_THAT(node("mPic1").image, Not(HasSubstr("locked"))) << stage;
    EXPECT_EQ(textOf("mNum1"), "") << stage;
  }
  pushInfo("mode: 1 curStage: 9");
  EXPECT_TRUE(isShown("mPrize1"));
  EXPECT_THAT(node("mPic1").image, HasSubstr("locked"));
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(SnowfieldTest, TheModeRequestNamesTheModeInForce) {
  pushInfo("mode: 1");
  // The request carries the mode that is in force, not the one wanted: 1 here and 2 further down.
  tap("onCollectReward");
  EXPECT_THAT(sent(), ElementsAre("SET_CONTINUE_SEARCH_MODE_C type: 1"));
  push(SET_CONTINUE_SEARCH_MODE_S, "mode: 2 continueSearchLeftTime: 90");
  EXPECT_EQ(textOf("mTimeLimit"), "@SnowTreasureDefaultTimes") << "until a second has passed";
  wait(1);
  EXPECT_EQ(textOf("mTimeLimit"), "00:01:29");
  // Leaving mode 2 needs a confirmation, so the first tap sends nothing.
  tap("onCollectReward");
  EXPECT_THAT(sent(), IsEmpty());
  tap("onConfirmation");
  EXPECT_THAT(sent(), ElementsAre("SET_CONTINUE_SEARCH_MODE_C type: 2"));
}

TEST_F(SnowfieldTest, ACountdownThatEndsAsksOnceEvenIfItsLastSecondIsSkipped) {
  for (const char* fields : {"mode: 1 nextPhycRecoverTime: 3", "mode: 2 continueSearchLeftTime: 3"}) {
    pushInfo(fields);
    // The clock jumps over the end of both 3-second countdowns. A page that waited for exactly
    // zero would miss the end, and one that only tested for less would ask every frame.
    host().clock().advance(10);
    wait(1);
    EXPECT_THAT(sent(), ElementsAre("SNOWFIELD_TREASURE_INFO_C")) << fields;
  }
}

TEST_F(SnowfieldTest, ACountdownThatEndsKeepsItsLastSecondUntilTheReply) {
  for (const auto& [fields, label] : {std::pair{"mode: 1 nextPhycRecoverTime: 3", "mRecoveryTime"},
                                      std::pair{"mode: 2 continueSearchLeftTime: 3", "mTimeLimit"}}) {
    SCOPED_TRACE(label);
    pushInfo(fields);
    // Half a second remains, which is shown as a full second. After the end the label keeps that
    // text and does not drop to zero while the reply is awaited.
    wait(2.5);
    EXPECT_EQ(textOf(label), "00:00:01");
    wait(1);
    EXPECT_THAT(sent(), ElementsAre("SNOWFIELD_TREASURE_INFO_C"));
    EXPECT_EQ(textOf(label), "00:00:01");
  }
}

TEST_F(SnowfieldTest, StaminaIsBoughtAtThePushedPriceIfThePlayerHasIt) {
  pushInfo("maxPhyc: 60 nextPhycRecoverTime: 3");
  // The sync leaves out the maximum, so the 60 from the earlier reply must stand. Its recovery
  // time of 60 replaces the running 3.
  push(SNOWFIELD_PHYC_SYNC_S, "curPhyc: 7 nextPhycRecoverTime: 60 nextBuyPhycGold: 8650");
  EXPECT_EQ(textOf("mEnergyNum"), "7/60");
  EXPECT_EQ(textOf("mRecoveryTime"), "00:01:00");
  play("tap onAddEnergy\ntap onConfirmation");
  EXPECT_THAT(sent(), ElementsAre("SNOWFIELD_BUY_PHYC_C"));

  // The player has exactly 8650 gold: that price went through above, and one more is refused.
  push(SNOWFIELD_PHYC_SYNC_S, "nextBuyPhycGold: 8651");
  play("tap onAddEnergy\ntap onConfirmation");
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_EQ(topPage(), "DecisionPage");
}

TEST_F(SnowfieldTest, TheExchangeCountsTheBagAgainAfterATrade) {
  // The server is on so that the trade is answered and the bag really changes.
  play("server on\ntap onTreasureExchange");
  EXPECT_EQ(textOf("mNum1"), "10");
  EXPECT_EQ(textOf("mNum3"), "0");
  tap("onExchange");
  EXPECT_EQ(textOf("mNum1"), "9");
}

}  // namespace
