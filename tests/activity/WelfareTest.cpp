// The activities that pay for recharging, spending or logging in, and the countdown that they share.
#include "activity/ActivityTest.h"
#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"
#include "host/services/Clock.h"
#include "runtime/Page.h"
#include "ui/Recharge.h"

namespace {

using namespace ZQ_pb;

// Adds two helpers to the activity fixture: one reads a whole list of claim buttons as a short
// string, the other supplies the products that the purchase tests buy.
class WelfareTest : public ActivityTest {
 protected:
  // "+" for each row whose button can be pressed, "-" for the others.
  std::string buttons(std::string_view name, std::string_view layout) {
    std::string states;
    // Rows count from 1 and are read from the top, so five rows of which only the second can be
    // pressed give "-+---".
    for (int nth = 1; nth <= rowCount(layout); ++nth) states += node(name, layout, nth).enabled ? '+' : '-';
    return states;
  }

  // Other packets name a product by the number before the dot in its id, so these two are 3 and 4.
  // The gold amounts, 300 and 980, return in the texts that the tests expect.
  void stockProducts() {
    push(FETCH_SHOP_LIST_S, R"(
        shopItems { productType: 0 productId: "3.aaaaaaaaa" productName: "A" productPrice: 30 gold: 300 }
        shopItems { productType: 0 productId: "4.aaaaaaaaa" productName: "B" productPrice: 98 gold: 980 })");
  }
};

TEST_F(WelfareTest, TheSpendingLadderKeepsAClaimedTierListed) {
  constexpr auto kRow = "Act_RechargeConsumptionContent";
  openAndEnter(6);
  EXPECT_THAT(sent(), ElementsAre("ACC_CONSUME_INFO_C"));
  // Tier 1 is claimed, tier 2 is within reach of 2000 and tiers 3 to 5 are not. The claimed tier
  // keeps its row with a button that cannot be pressed.
  push(ACC_CONSUME_INFO_S, "accConsumeGold: 2000 gotAwardCfgId: 1");
  EXPECT_EQ(buttons("mRewardBtn", kRow), "-+---");
  EXPECT_TRUE(bannerDot());

  tap("onRewardBtn", kRow, 2);
  EXPECT_THAT(sent(), ElementsAre("GET_ACC_CONSUME_AWARD_C awardCfgId: 2"));
  // The reply names tier 2 alone, yet tier 1 stays claimed, so the answer to a claim adds to the
  // known tiers and does not replace them.
  push(GET_ACC_CONSUME_AWARD_S, "gotAwardCfgId: 2");
  EXPECT_EQ(buttons("mRewardBtn", kRow), "-----");
  EXPECT_FALSE(bannerDot());
}

TEST_F(WelfareTest, SingleRechargesDropClaimedTiersAndPutTheDotOutWithTheLast) {
  constexpr auto kRow = "Act_SinglePenRechargeContent";
  openAndEnter(21);
  // The same reply comes twice, and a repeat must not pile up. If tiers 1 and 3 were noted a
  // second time, claiming each once could leave the dot lit.
  for (int i = 0; i < 2; ++i) push(SINGLE_RECHARGE_INFO_S, "canGetAwardCfgId: [1, 3]");
  EXPECT_EQ(buttons("mRewardDayBtn", kRow), "+-+");

  push(SINGLE_RECHARGE_AWARD_S, "gotAwardCfgId: 1");
  EXPECT_TRUE(bannerDot());
  sent();
  // Tier 1 has left the list, so row 2 now holds tier 3. The request must carry the tier's id and
  // not the number of the row.
  tap("onRewardBtn", kRow, 2);
  EXPECT_THAT(sent(), ElementsAre("SINGLE_RECHARGE_AWARD_C awardCfgId: 3"));
  push(SINGLE_RECHARGE_AWARD_S, "gotAwardCfgId: 3");
  EXPECT_THAT(column("mConsumptionDiamondsReward", kRow), ElementsAre("@DailyOnceRechargeItem(500)"));
  EXPECT_FALSE(bannerDot());
}

TEST_F(WelfareTest, AnActivityThatEndsTakesItsPageAlong) {
  openSeen({2, 3, 6});
  enter(2);
  // The end of activity 6 leaves the page of activity 2 open. Only when 2 itself is gone from the
  // list does the player return to the overview with a message.
  openOnly({2, 3});
  EXPECT_EQ(topPage(), "AccumulativeRecharge");
  openOnly({3});
  EXPECT_EQ(topPage(), "ActivityPage");
  EXPECT_THAT(floats(), ElementsAre("@CurrentActivityIsClosed"));
}

// Activities 22 and 28 use the same page, so its name alone does not tell which of them the player
// is looking at. All four pairs of served and remaining activity are tried.
TEST_F(WelfareTest, TheSharedRebatePageClosesOnlyWithTheRebateThatItServes) {
  const struct {
    int served;
    int stillOpen;
  } cases[] = {{22, 22}, {22, 28}, {28, 28}, {28, 22}};
  for (const auto& [served, stillOpen] : cases) {
    SCOPED_TRACE(served);
    const bool closes = served != stillOpen;
    openSeen({22, 28});
    enter(served);
    openOnly({stillOpen});
    EXPECT_EQ(topPage(), closes ? "ActivityPage" : "RechargeRebatePage") << stillOpen;
    // Reading the floats empties them, so this counts the messages of the present case alone.
    EXPECT_EQ(floats().size(), closes ? 1 : 0) << stillOpen;
  }
}

// Every row goes through the same steps: enter, a reply of 2 seconds, a reply of 3 seconds, the
// end, and then a second visit with 90 seconds. The table holds what the label must read at each
// stop.
TEST_F(WelfareTest, EachCountdownKeepsItsOwnRules) {
  const struct {
    int id;
    int reply;
    // The packets name their remaining time differently, so the name is part of the row.
    const char* timeField;
    const char* label;
    const char* beforeReply;
    // Most pages first write the label once a second has passed; a few follow the timer from the first frame.
    const char* afterFirstReply;
    // Only 22 and 41 already show the 3 of the second reply here; the others read 2 at this point.
    const char* afterSecondReply;
    // Null for a page that closes.
    const char* atEnd;
  } cases[] = {
      {2, ACC_RECHARGE_INFO_S, "surplusTime", "mActivityDaysNum", "", "", "2@Second", "0@Second"},
      {27, ACC_LOGIN_INFO_S, "leftTime", "mActivityDaysNum", "", "", "2@Second", "@ActivityEnd"},
      {22, RECHARGE_REBATE_INFO_S, "surplusTime", "mCD", "@ActivityRebateClose", "2@Second", "3@Second",
       "@ActivityRebateClose"},
      {30, ROULETTE_INFO_S, "leftTime", "mCD", "@ActivityRebateClose", "2@Second", "2@Second", "@ActivityRebateClose"},
      {26, TIME_LIMIT_PURCHASE_INFO_S, "leftTime", "mActivityDaysNum", "00:00:00", "2@Second", "2@Second", "00:00:00"},
      {25, EXPEDITION_ARMORY_INFO_S, "leftTime", "mCD", "", "", "2@Second", "@ActivityEnd"},
      {36, TREASURE_RAIDER_INFO_S, "leftTime", "mActivityDaysNum", "@ActivityEnd", "@ActivityEnd", "2@Second", nullptr},
      {38, FORTUNE_INFO_S, "leftTime", "mActivityDaysNum", "", "2@Second", "2@Second", nullptr},
      {41, GOLD_CLUB_INFO_S, "leftTimes", "mActivityDaysNum", "", "2@Second", "3@Second", nullptr},
      {35, SNOWFIELD_TREASURE_INFO_S, "activityLeftTime", "mCD", "", "", "2@Second", "0@Second"},
  };
  for (const auto& page : cases) {
    SCOPED_TRACE(page.id);
    const auto reply = [&](int seconds) { push(page.reply, fmt::format("{}: {}", page.timeField, seconds)); };
    openAndEnter(page.id);
    EXPECT_EQ(textOf(page.label), page.beforeReply);
    reply(2);
    EXPECT_EQ(textOf(page.label), page.afterFirstReply);
    reply(3);
    EXPECT_EQ(textOf(page.label), page.afterSecondReply);
    // Just longer than the 3 seconds of the last reply, so the countdown has run out.
    wait(3.1);
    // With atEnd set, the label is compared; with null, the page on top must be the overview. In
    // the null case the page has already closed, so no return button is tapped afterwards.
    EXPECT_EQ(page.atEnd ? textOf(page.label) : topPage(), page.atEnd ? page.atEnd : "ActivityPage");

    // A later run of the activity.
    if (page.atEnd) tap("onReturnButton");
    // A countdown that ran out must start again on the next visit. One second after a reply of 90
    // there are 89 left, shown as one whole minute.
    enter(page.id);
    reply(90);
    wait(1);
    EXPECT_EQ(textOf(page.label), "1@Minute");
    tap("onReturnButton");
  }
}

TEST_F(WelfareTest, WeekCardsAreBoughtByPlaceWhileTheActivityRuns) {
  openAndEnter(24);
  EXPECT_THAT(sent(), ElementsAre(StartsWith("FETCH_SHOP_LIST_C"), "WEEK_CARD_INFO_C version: 1"));
  stockProducts();
  push(WEEK_CARD_INFO_S, "leftSenconds: 60 productId: [3, 4]");
  // The second button buys the second id in the pushed list, which is product 4.
  tap("onRecharge2");
  EXPECT_THAT(calls(), Contains(HasSubstr("4.aaaaaaaaa")));

  // With one day left, the card is on its last day, the seventh. The upgrade button then buys
  // levelUpProductId, here product 3, whatever card is active.
  push(WEEK_CARD_INFO_S, "leftSenconds: 1 productId: [3, 4] activeWeekCardId: 2 levelUpProductId: 3 leftDays: 1");
  EXPECT_EQ(textOf("mReceiveNum01"), "x300") << "the seventh day of the second card";
  tap("onUpdateCard");
  EXPECT_THAT(calls(), Contains(HasSubstr("3.aaaaaaaaa")));

  // The products are still listed, but no time is left, so the tap gives a message and no purchase
  // reaches the platform.
  push(WEEK_CARD_INFO_S, "leftSenconds: 0 productId: [3, 4]");
  tap("onRecharge");
  EXPECT_THAT(floats(), ElementsAre("@ActivityCloseTex"));
  EXPECT_THAT(calls(), Not(Contains(StartsWith("buyGoods"))));
}

TEST_F(WelfareTest, TheWeekCardAsksOnceAfterMidnightOnTheDevicesClock) {
  // 2026-03-12 00:04:59 in each zone.
  constexpr int64_t kInUtcPlus8 = Clock::kStartTime + 12 * 3600 + 299;
  // The two zones lie 13 and a half hours apart, so the same local time comes that much later in
  // the western one.
  constexpr int64_t kInUtcMinus5 = kInUtcPlus8 + 13 * 3600 + 1800;
  // Each zone is paired with the moment that is right for the other one. A page that worked with a
  // fixed zone would ask at the wrong moment in at least one of the two cases.
  const std::tuple<const char*, int64_t, int64_t> zones[] = {{"UTC+8", kInUtcPlus8, kInUtcMinus5},
                                                             {"UTC-05:30", kInUtcMinus5, kInUtcPlus8}};
  for (const auto& [zone, fourMinutesPast, elsewhere] : zones) {
    SCOPED_TRACE(zone);
    options.settings["timeZone"] = zone;
    // The client starts anew so that the changed time zone takes effect.
    restart();
    openAndEnter(24);
    sent();
    // The device's clock reads 13:34:59 in the first zone and 10:34:59 in the second, so nothing
    // may be asked for.
    host().clock().setServerTime(elsewhere);
    wait(3);
    EXPECT_THAT(sent(), IsEmpty());
    // The wait runs from 00:04:59 past 00:05:00, and the later seconds must not ask again.
    host().clock().setServerTime(fourMinutesPast);
    wait(3);
    EXPECT_THAT(sent(), ElementsAre("WEEK_CARD_INFO_C version: 1"));
  }
}

TEST_F(WelfareTest, TheSecondRebateIsAskedForAndLoweredUnderItsOwnId) {
  openAndEnter(28);
  // The reply carries no activity id, so the page must credit it to 28, the activity it was opened
  // for. The award request and the reward count below have to use that id as well.
  push(RECHARGE_REBATE_INFO_S, "surplusTime: 0 receiveAward: 0");
  EXPECT_FALSE(isShown("mRechargeNode"));
  EXPECT_EQ(info().rewardCount(28), 1);
  tap("onReceive");
  EXPECT_THAT(sent(), ElementsAre("RECHARGE_REBATE_INFO_C activityId: 28", "RECHARGE_REBATE_AWARD_C activityId: 28"));
  push(RECHARGE_REBATE_AWARD_S, "receiveAward: 1");
  EXPECT_FALSE(node("mReceiveBtn").enabled);
  EXPECT_EQ(info().totalReward(), 0);
}

// Three states of receiveAward are told apart: absent hides the button, 0 lets the player claim,
// and 1 keeps the button visible but disabled.
TEST_F(WelfareTest, TheRebateIsClaimedAfterItsCountdownUntilTodaysShareIsTaken) {
  openAndEnter(22);
  push(RECHARGE_REBATE_INFO_S, "surplusTime: 0");
  EXPECT_FALSE(isShown("mReceiveBtn"));
  push(RECHARGE_REBATE_INFO_S, "surplusTime: 0 receiveAward: 0");
  EXPECT_EQ(textOf("mCD"), "@ActivityRebateClose");
  sent();
  tap("onReceive");
  EXPECT_THAT(sent(), ElementsAre("RECHARGE_REBATE_AWARD_C activityId: 22"));
  push(RECHARGE_REBATE_INFO_S, "surplusTime: 0 receiveAward: 1");
  EXPECT_TRUE(isShown("mReceiveBtn"));
  EXPECT_FALSE(node("mReceiveBtn").enabled);
}

TEST_F(WelfareTest, AnEmptyProductListIsNotAskedForAgain) {
  openAndEnter(9);
  push(RECHARGE_DOUBLE_S, "leftTimes: 60 items { goodsId: 3 type: 3 ratio: 2 }");
  // The list arrives empty. That counts as an answer, so the tap that follows must not request it
  // a second time.
  push(FETCH_SHOP_LIST_S);
  tap("onRecharge");
  EXPECT_THAT(sent(), ElementsAre("RECHARGE_DOUBLE_C", StartsWith("FETCH_SHOP_LIST_C")));

  stockProducts();
  // Product 3 costs 30 and gives 300 gold, which the ratio of 2 turns into 600.
  EXPECT_EQ(textOf("mRechargeExplain"), "@LargeRechargeRebateTip(30, 600)");
  // This tap only asks the player to confirm; the purchase starts with onConfirmation.
  tap("onRecharge");
  EXPECT_THAT(calls(), Not(Contains(StartsWith("buyGoods"))));
  tap("onConfirmation");
  EXPECT_THAT(calls(), Contains(HasSubstr("3.aaaaaaaaa")));
}

TEST_F(WelfareTest, SeveralOffersOpenAListThatClosesWithTheActivity) {
  openAndEnter(9);
  stockProducts();
  // Two offers make the button open a list and not a single confirmation. No product 99 is in
  // stock, so its row stays but has no text.
  push(RECHARGE_DOUBLE_S, "leftTimes: 60 activityType: 3 items { goodsId: 4 } items { goodsId: 99 }");
  tap("onRecharge");
  EXPECT_THAT(column("mRechargeNum", "Act_TimedDoubleContent"), ElementsAre("@LargeRechargeRebateItem(98)", ""));
  push(RECHARGE_DOUBLE_S, "leftTimes: 0");
  EXPECT_EQ(topPage(), "LargeRechargeRebate");
}

TEST_F(WelfareTest, LoginDaysAreRememberedForThisPlayerOnly) {
  constexpr auto kRow = "Act_CumulativeLandContent";
  openAndEnter(27);
  // The claimed days come unsorted. Of the five days reached, 3 and 5 are unclaimed and get a
  // button; days 6 and 7 are still to come.
  push(ACC_LOGIN_INFO_S, "loginDays: 5 gotAwardCfgId: [4, 1, 2]");
  EXPECT_EQ(buttons("mRewardBtn", kRow), "--+-+--");
  sent();
  tap("onRewardBtn", kRow, 5);
  EXPECT_THAT(sent(), ElementsAre("ACC_LOGIN_AWARDS_C rewwardDay: 5"));
  // This reply holds the full list of claimed days, which leaves day 3 as the one reward to count.
  push(ACC_LOGIN_AWARDS_S, "gotAwardCfgId: [1, 2, 4, 5]");
  EXPECT_EQ(info().rewardCount(27), 1);

  // No new reply is pushed after entering, so the 05 comes from what was kept. The other player
  // who logs in below must not see it.
  enter(27);
  EXPECT_EQ(textOf("mLoginDaysNum"), " 05");
  play("server on\nrelogin other");
  openAndEnter(27);
  EXPECT_EQ(textOf("mLoginDaysNum"), " 01");
}

TEST_F(WelfareTest, TheLoginListOpensOnTheFirstDayNotClaimed) {
  openAndEnter(27);
  ListView& days = game().use<PageCatalogue>().page("CumulativeLoginPage").list("mContent");
  const auto offsetWith = [&](std::string_view claimed) {
    push(ACC_LOGIN_INFO_S, fmt::format("loginDays: 7 gotAwardCfgId: [{}]", claimed));
    return days.offset().y;
  };
  // The first claims open on the same day as the second.
  const std::pair<const char*, const char*> sameDay[] = {
      {"2, 3", ""}, {"1, 2, 4", "1, 2"}, {"1, 2, 3, 4, 5, 6, 7", "1, 2, 3, 4, 5, 6"}};
  // Claims of 2 and 3 still leave day 1 first, 1, 2 and 4 leave day 3, and with all seven claimed
  // the list stays at the last day.
  for (const auto& [claimed, reference] : sameDay) EXPECT_EQ(offsetWith(claimed), offsetWith(reference)) << claimed;
  // Guards the comparisons above, which would also hold if the list never moved.
  EXPECT_NE(offsetWith("1"), offsetWith(""));
}

TEST_F(WelfareTest, AVipClaimLeavesTheDotOfOtherRewardsOn) {
  openSeen({2, 23});
  // Gives activity 2 a reward of its own, which must keep the dot lit once the VIP reward is
  // claimed.
  push(ACC_RECHARGE_INFO_S, "accRechargeGold: 100");
  enter(23);
  EXPECT_TRUE(node("mSelecteBG", "Act_VipWelfareContent", 5).visible);
  tap("onReceiveBtn");
  push(VIP_WELFARE_AWARD_S, "awardStatus: 1");
  EXPECT_TRUE(bannerDot());
  // The second tap gives the message alone: only one award request is among the packets sent.
  tap("onReceiveBtn");
  EXPECT_THAT(sent(), ElementsAre("VIP_WELFARE_INFO_C", "VIP_WELFARE_AWARD_C"));
  EXPECT_THAT(floats(), ElementsAre("@VipWelfareAlreadyReceive"));
}

TEST_F(WelfareTest, TheGiftOpensOnlyWhenItsGoalIsReached) {
  openAndEnter(38);
  sent();
  // A need of 500 and a need of -1 are refused with different messages; only 0 sends the request.
  // The touch block then holds until the page is closed.
  for (const char* need : {"500", "-1", "0"}) {
    push(FORTUNE_INFO_S, fmt::format("leftRechargeValue: {}", need));
    tap("onOpenGift");
  }
  EXPECT_THAT(floats(), ElementsAre("@GoldLimited", "@CountLimited"));
  EXPECT_THAT(sent(), ElementsAre("FORTUNE_REWARD_C"));
  EXPECT_TRUE(host().scene().isTouchBlocked());
  play("close MammonGiftPage");
  EXPECT_FALSE(host().scene().isTouchBlocked());
}

TEST_F(WelfareTest, TheClubRedrawsAndLiftsItsTouchBlockAfterTheAnimation) {
  openAndEnter(41);
  push(GOLD_CLUB_INFO_S, "todayGetStatus: 2");
  // Status 1 disables the button, but the page keeps its old look while the animation runs, so the
  // button still counts as enabled here.
  push(GET_GOLD_CLUB_WELFARE_S, "todayGetStatus: 1");
  EXPECT_TRUE(node("mReceiveWelfareBtn").enabled);
  EXPECT_TRUE(host().scene().isTouchBlocked());

  // A further reply arrives during the animation. It must neither keep the final redraw from
  // happening nor leave the touch block in place.
  push(GOLD_CLUB_INFO_S, "todayGetStatus: 1");
  wait(1.3);
  EXPECT_FALSE(node("mReceiveWelfareBtn").enabled);
  EXPECT_FALSE(host().scene().isTouchBlocked());
}

}  // namespace
