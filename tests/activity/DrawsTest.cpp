// The tribe awards, the tavern, the lucky box, the festival chests and the treasure raiders.
#include "activity/ActivityTest.h"
#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"
#include "runtime/Page.h"

namespace {

using namespace ZQ_pb;

class DrawsTest : public ActivityTest {
 protected:
  bool isBlocked() { return host().scene().isTouchBlocked(); }

  // Enters the raiders with 600 seconds left and the given state. The requests made on the way are
  // taken, so that `sent()` later holds only what the test itself causes.
  void enterRaider(std::string_view state) {
    openAndEnter(36);
    push(TREASURE_RAIDER_INFO_S, fmt::format("leftTime: 600 {}", state));
    sent();
  }
};

// Stage 1 is the first page, so there is no left arrow. Two taps to the right bring the strip to
// the third, where the luck reads 0 instead of the player's 40 and the button is off.
TEST_F(DrawsTest, OnlyThePlayersOwnTribeLevelCanBeDrawnOn) {
  openAndEnter(37);
  auto& strip = game().use<PageCatalogue>().page("TribeAwardsPage").node<ScrollView>("mContent");
  push(COMMENDATION_TRIBE_INFO_S, "curStage: 1 leftCount: 1 curLuckyValue: 40 leftTime: 5");
  EXPECT_FALSE(isShown("mLeftNode"));
  play("tap onRightBtn\ntap onRightBtn\nwait 0.4");
  EXPECT_EQ(strip.contentOffset().x, -2 * strip.viewSize().width);
  EXPECT_EQ(textOf("mLuckyValueNum"), "@TribeAwardsLuckyValue(0, 300)");
  EXPECT_FALSE(node("mLuckyNode").enabled);

  // The reply takes the strip back to the player's own page, the only one where the button sends.
  push(COMMENDATION_TRIBE_LUCK_S);
  EXPECT_EQ(strip.contentOffset().x, 0);
  tap("onLucky");
  EXPECT_EQ(sent().back(), "COMMENDATION_TRIBE_LUCK_C");

  // Stage 6 is the last page, so the right arrow goes. After the wait the page has given way to
  // the list without a tap.
  push(COMMENDATION_TRIBE_INFO_S, "curStage: 6 leftCount: 1");
  EXPECT_FALSE(isShown("mRightNode"));
  EXPECT_FALSE(node("mLuckyNode").enabled);
  wait(5);
  EXPECT_EQ(topPage(), "ActivityPage");
}

// The counts go by tab. The first has 9 searches, one too few for ten; the third isn't in the list
// and so has none, not even for a single search. The second has exactly 10 and gets as far as the
// confirmation.
TEST_F(DrawsTest, TheTavernShowsItsPrizesOnlyAfterTheLanterns) {
  openAndEnter(40);
  push(FIND_TREASURE_INFO_S, "leftTime: 600 leftSearchTimes: [9, 10]");
  play("tap onTenLight\ntap onTab3\ntap onLight");
  EXPECT_THAT(floats(), ElementsAre("@FindTreasureNotEnoughTenTimes", "@FindTreasureNotEnoughTimes"));
  play("tap onTab2\ntap onTenLight\ntap onConfirmation");
  EXPECT_EQ(textOf("mCostLabel"), "@CostGold");
  EXPECT_THAT(sent(), ElementsAre("FIND_TREASURE_INFO_C", "FIND_TREASURE_SEARCH_C type: 2 times: 10"));

  // Four ids give three prizes, because 99 is unknown and is left out. They appear between 1.5 and
  // 2 seconds after the reply, and touches are blocked until then.
  push(FIND_TREASURE_SEARCH_S, "type: 2 rewardId: [1, 99, 1, 2]");
  wait(1.5);
  EXPECT_TRUE(isBlocked());
  EXPECT_THAT(floats(), IsEmpty());
  wait(0.5);
  EXPECT_THAT(floats(), ElementsAre(HasSubstr("Ruby"), HasSubstr("Ruby"), HasSubstr("Diamonds")));

  push(FIND_TREASURE_SEARCH_S, "type: 2 rewardId: 99");
  EXPECT_FALSE(isBlocked()) << "no timeline would lift it";
  // This prize is cut short by closing the page, which must lift the block as well. The next visit
  // may then show only its own prize.
  push(FIND_TREASURE_SEARCH_S, "type: 2 rewardId: 1");
  play("close FindTreasurePage\nopen FindTreasurePage");
  EXPECT_FALSE(isBlocked());
  push(FIND_TREASURE_SEARCH_S, "type: 2 rewardId: 2");
  wait(2);
  EXPECT_THAT(floats(), ElementsAre(HasSubstr("Diamonds"))) << "the last visit's prize is forgotten";
}

// `cfgId: 2` makes the second box the one to claim, so the first button is off. Item 77 has no
// record, which is reported without keeping the other boxes from being filled.
TEST_F(DrawsTest, OneLuckyBoxCanBeClaimedOnce) {
  openAndEnter(31);
  push(LUCKBOX_INFO_S, "leftTime: 2 cfgId: 2 itemCfgId: [77, 5, 6, 1]");
  EXPECT_THAT(errors(), ElementsAre(HasSubstr("itemsCfg 77 is nil")));
  EXPECT_EQ(textOf("mName3"), "Diamonds") << "the last box always shows row 3";
  EXPECT_FALSE(node("mRewardBtn1").enabled);
  tap("onGiftReceive2");
  EXPECT_EQ(sent().back(), "LUCKBOX_EXCHANGE_C cfgId: 2");
  // A reply without a `cfgId` means that nothing is left to claim, so the button and the reward
  // count both go out.
  push(LUCKBOX_EXCHANGE_S, "leftTime: 2");
  EXPECT_FALSE(node("mRewardBtn2").enabled);
  EXPECT_EQ(info().rewardCount(31), 0);

  // One second more than the `leftTime` of 2, so the run is over.
  wait(3);
  EXPECT_EQ(textOf("mCD"), "@ActivityRebateClose");
  enter(31);
  push(LUCKBOX_INFO_S, "leftTime: 45");
  EXPECT_THAT(textOf("mCD"), StartsWith("45")) << "a later run is open again";
}

TEST_F(DrawsTest, AFestivalChestShowsItsPreviewUntilItIsChosen) {
  openAndEnter(10);
  // The picture is read from the page, so the test doesn't depend on which item the table names.
  // After the tap it must stand in the first slot too.
  const std::string preview = node("mRewardPic06").image;
  tap("onCelebrateChest");
  EXPECT_EQ(node("mRewardPic01").image, preview);
  EXPECT_TRUE(isShown("mRewardPicNode07"));
  EXPECT_FALSE(isShown("mRewardPicNode08"));
}

TEST_F(DrawsTest, AStrikeNeedsSearchesAndDiamonds) {
  // The costs lie around the 8650 diamonds that the player holds. A single search at 8651 is
  // refused unless it's free. For ten, the two free searches take 2 x 10 off the price: 8671 comes
  // to 8651 and is refused, while 8670 comes to 8650 and is just enough.
  const struct {
    const char* state;
    const char* button;
    Strings refusal;
  } cases[] = {
      {"leftTreasureTimes: 9", "onSearchTen", {"@TreasureRaiderNoLeftTimes"}},
      {"leftTreasureTimes: 1 onceCostGold: 8651", "onSearchOnce", {"@TreasureRaiderNotEnough"}},
      {"leftTreasureTimes: 1 onceCostGold: 8651 freeTreasureTimes: 1", "onSearchOnce", {}},
      {"leftTreasureTimes: 10 onceCostGold: 10 tenCostGold: 8671 freeTreasureTimes: 2",
       "onSearchTen",
       {"@TreasureRaiderNotEnough"}},
      {"leftTreasureTimes: 10 onceCostGold: 10 tenCostGold: 8670 freeTreasureTimes: 2", "onSearchTen", {}},
  };
  for (const auto& [state, button, refusal] : cases) {
    enterRaider(state);
    tap(button);
    EXPECT_EQ(floats(), refusal) << state;
    // A strike that is accepted blocks touches at once, and one that is refused must not.
    EXPECT_EQ(isBlocked(), refusal.empty()) << state;
    play("close TreasureRaiderPage");
  }
}

// The request waits for the strike, which takes up to a second, so nothing has been sent right
// after the tap.
TEST_F(DrawsTest, ASearchIsSentAfterTheStrikeAndItsChestConfirmedOnClosing) {
  enterRaider("leftTreasureTimes: 20");
  tap("onSearchTen");
  EXPECT_THAT(sent(), IsEmpty());
  wait(1);
  EXPECT_THAT(sent(), ElementsAre("TREASURE_RAIDER_SEARCH_C searchTimes: 10"));
  // Each item is written as type, id and count, so the second shows "x7". With two items the third
  // slot stays hidden.
  push(TREASURE_RAIDER_SEARCH_S, R"(leftTime: 600 leftTreasureTimes: 10 items: "10000_1001_5,30000_60001_7")");
  EXPECT_TRUE(isBlocked());
  wait(1);
  EXPECT_EQ(textOf("mTwoMaterialNum02"), "x7");
  EXPECT_FALSE(isShown("mSkillNode3"));
  tap("onClose");
  EXPECT_THAT(sent(), ElementsAre("TREASURE_RAIDER_CONFIRM_C"));

  // A reply without items opens no chest, so the block must end without one and the raiders' page
  // stays on top.
  play("tap onSearchOnce\nwait 1\npush TREASURE_RAIDER_SEARCH_S leftTime: 600\nwait 1");
  EXPECT_FALSE(isBlocked());
  EXPECT_EQ(topPage(), "TreasureRaiderPage");
}

TEST_F(DrawsTest, ASearchWithoutAReplyLeavesNoBlock) {
  // The four ways a search can end without its reply: an error, a timeout, another activity's
  // reply followed by a long wait, and a closed page.
  for (const char* ending :
       {"push ERROR_CODE", "fail timeout", "push LUCKBOX_EXCHANGE_S\nwait 10", "close TreasureRaiderPage"}) {
    enterRaider("leftTreasureTimes: 20");
    play("tap onSearchOnce\nwait 1");
    play(ending);
    EXPECT_FALSE(isBlocked()) << ending;
  }

  enterRaider("leftTreasureTimes: 20");
  // Closed before the second is up, so the request hasn't gone out yet. The new visit waits that
  // second to show that it never does. The items in its state open the chest by themselves.
  play("tap onSearchOnce\nclose TreasureRaiderPage");
  enterRaider(R"(items: "10000_1001_5")");
  wait(1);
  EXPECT_THAT(sent(), IsEmpty()) << "the strike that was cut short buys nothing";
  EXPECT_EQ(topPage(), "TreasureRaiderBoxPage");
}

}  // namespace
