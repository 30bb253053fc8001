// The open list, its red dots, and the list page.
#include "activity/ActivityTest.h"
#include "player/GlobalData.h"

namespace {

using namespace ZQ_pb;
using OpenListTest = ActivityTest;

// Stands in the places that a short list leaves over.
constexpr int kFiller = ActivityInfo::closeId;

// The order is the client's own, not the server's, and 777 and 19 get no place. In the second list
// the repeated 5 counts once, and fillers bring the two activities up to six. The diamond ratio
// goes with the list that set it.
TEST_F(OpenListTest, SortsKnownActivitiesAndFillsAShortList) {
  openOnly({20, 22, 777, 21, 3, 19, 2, 28, 6});
  EXPECT_THAT(info().ids(), ElementsAre(6, 28, 2, 3, 21, 22, 20));
  EXPECT_EQ(game().use<GlobalData>().diamondRatio, 0.5);

  openOnly({5, 2, 5});
  EXPECT_THAT(info().ids(), ElementsAre(2, 5, kFiller, kFiller, kFiller, kFiller));
  EXPECT_FALSE(game().use<GlobalData>().diamondRatio);
}

// Four are open but only three are asked for, as 24 has no request. The one for 22 goes out
// without waiting, and 28 uses a request that names the activity by id.
TEST_F(OpenListTest, AsksForTheStateOfThoseWithARedDotRule) {
  openOnly({22, 24, 28, 30});
  const auto asked = requests();
  ASSERT_EQ(asked.size(), 3);
  EXPECT_EQ(std::tie(asked[0].opcode, asked[0].body, asked[0].wait), std::tuple("RECHARGE_REBATE_INFO_C", "", false));
  EXPECT_EQ(std::tie(asked[1].body, asked[1].wait), std::tuple("activityId: 28", true));
  EXPECT_EQ(asked[2].opcode, "ROULETTE_INFO_C");
}

TEST_F(OpenListTest, AnActivityIsNewUntilItsRunIsOpened) {
  openOnly({5}, 0);
  play("change ActivityPage");
  EXPECT_TRUE(bannerDot());
  EXPECT_TRUE(node("mActivitiesPoint", "ActivitiesContent").visible);

  // The second row is a filler, and a tap on it does nothing, not even a message.
  tap("onActivities", "ActivitiesContent", 2);
  EXPECT_THAT(floats(), IsEmpty());
  tap("onActivities", "ActivitiesContent", 1);
  EXPECT_THAT(calls(), Contains(StartsWith("WeChatOpen")));
  EXPECT_FALSE(bannerDot());
  EXPECT_FALSE(node("mActivitiesPoint", "ActivitiesContent").visible);

  // The activity closes and comes back. It was opened at stage 0, and stage 1 still counts as that
  // run; only stage 2 makes it new.
  openOnly({});
  openOnly({5});
  EXPECT_FALSE(info().isNew(5)) << "the seen run is stored";
  openOnly({5}, 2);
  EXPECT_TRUE(info().isNew(5));
  EXPECT_TRUE(bannerDot());
}

TEST_F(OpenListTest, OpensNothingThatIsNotListed) {
  openOnly({5});
  // One that is known but not open, and one that is unknown. Both are refused alike, and neither
  // is remembered as the current activity.
  for (const int id : {2, 777}) {
    enter(id);
    EXPECT_THAT(floats(), ElementsAre("@ActivityNotOpen"));
    EXPECT_EQ(topPage(), "ActivityPage");
  }
  EXPECT_FALSE(game().use<GlobalData>().nowActivityId);
}

TEST_F(OpenListTest, RepliesSetTheCountsAndRepeatsDoNotPileUp) {
  const struct {
    int opcode;
    const char* reply;
    int id;
    int count;
  } cases[] = {
      {LUCKBOX_INFO_S, "leftTime: 30 cfgId: 0", 31, 0},
      {LUCKBOX_INFO_S, "leftTime: 30 cfgId: 2", 31, 1},
      {ROULETTE_INFO_S, "curCredits: 5", 30, 1},
      {SINGLE_RECHARGE_INFO_S, "canGetAwardCfgId: [1, 2]", 21, 2},
      {RECHARGE_REBATE_INFO_S, "surplusTime: 9", 22, 0},
      {RECHARGE_REBATE_INFO_S, "receiveAward: 0", 22, 1},
      {CONTINUE_RECHARGE_INFO_S, "continueRechargedays: 3 gotAwardCfgId: [1, 2]", 3, 1},
      {ACC_RECHARGE_INFO_S, "accRechargeGold: 500", 2, 2},
      {ACC_CONSUME_INFO_S, "accConsumeGold: 0", 6, 0},
      {WEEK_CARD_INFO_S, "activeWeekCardId: 1 isTodayReward: 0 isNeedYestReward: 1", 24, 2},
      {WEEK_CARD_INFO_S, "activeWeekCardId: 0", 24, 0},
      {ACC_LOGIN_INFO_S, "loginDays: 9 gotAwardCfgId: [1, 2, 3]", 27, 4},
      {TREASURE_RAIDER_INFO_S, "freeTreasureTimes: 1", 36, 1},
      {COMMENDATION_TRIBE_INFO_S, "leftCount: 3", 37, 1},
      {FORTUNE_INFO_S, "leftRechargeValue: -1", 38, 0},
      {GOLD_CLUB_INFO_S, "todayGetStatus: 2", 41, 1},
      {RED_ENVELOPE_INFO_S, "todaySysRedEnvelopeStatus: 1", 42, 0},
  };
  for (const auto& [opcode, reply, id, count] : cases) {
    openOnly({id});
    // Sent twice, so a count that added up instead of being set would come out doubled.
    push(opcode, reply);
    push(opcode, reply);
    EXPECT_EQ(info().rewardCount(id), count) << reply;
    // The rewards of 24 and 27 count for the activity itself but stay out of the total.
    EXPECT_EQ(info().totalReward(), id == 24 || id == 27 ? 0 : count) << reply;
  }
}

TEST_F(OpenListTest, TheBannerDotStaysWhileAnyActivityHoldsAReward) {
  openSeen({2, 30, 38});
  push(ACC_RECHARGE_INFO_S, "accRechargeGold: 100");
  push(ROULETTE_INFO_S, "rouletteLeftTimes: 1");
  EXPECT_TRUE(bannerDot());

  // No reply gave 38 a reward, and 2 is lowered twice. Neither may eat into the reward of 30,
  // which alone keeps the dot lit until it's taken.
  for (const int id : {38, 38, 2, 2}) info().decreaseReward(id);
  EXPECT_TRUE(bannerDot());
  info().decreaseReward(30);
  EXPECT_FALSE(bannerDot());
}

TEST_F(OpenListTest, TheWordExchangeDotFollowsTheBag) {
  // Puts items in the bag under an entry id equal to the item id, which the consumption below
  // names again.
  const auto hold = [this](int itemId, int count) {
    push(ITEM_INFO_SYNC_S, fmt::format("itemInfos {{ id: {0} itemId: {0} count: {1} status: 0 }}", itemId, count));
  };
  // It must be set before the client starts, so that the bag holds no words and three recipes with
  // times left still give no dot.
  options.noSample = true;
  openSeen({7});
  push(WORDS_EXCHANGE_INFO_S, "leftExchangeTimes: [1, 1, 1]");
  EXPECT_FALSE(bannerDot());

  hold(70001, 1);
  push(WORDS_EXCHANGE_INFO_S, "");
  EXPECT_TRUE(bannerDot()) << "the recipe without a limit takes any one word";
  // The dot goes out with the word, without a new reply from the activity.
  push(PLAYER_CONSUME_S, "consumeItem { type: 8 id: 70001 itemId: 70001 count: 1 }");
  EXPECT_FALSE(bannerDot());

  // With the exchange no longer open, words in the bag light nothing.
  openSeen({5});
  hold(70002, 2);
  EXPECT_FALSE(bannerDot());
}

// What has been seen is kept for each player, so another log-in finds the same run new.
TEST_F(OpenListTest, AnotherPlayerHasNotSeenWhatTheFirstOpened) {
  openSeen({5});
  play("server on\nrelogin other");
  EXPECT_TRUE(info().isNew(5));
}

}  // namespace
