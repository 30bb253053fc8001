// The word exchanges, the flash sale and the gem workshop.
#include "activity/ActivityTest.h"
#include "activity/exchange/ExchangePages.h"
#include "host/scene/Layout.h"
#include "host/scene/ScrollView.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "runtime/Page.h"

namespace {

using namespace ZQ_pb;

class ExchangeTest : public ActivityTest {
 protected:
  // Takes items out of the bag by the server's own message, so the client does the counting.
  void spend(int itemId, int count) {
    push(PLAYER_CONSUME_S, fmt::format("consumeItem {{ type: 8 itemId: {} count: {} }}", itemId, count));
  }

  // Opens the choice of gems and takes the row with that number, counted from 1.
  void pickGem(int nth) {
    tap("onChoiceFrame");
    tap("onHand", "GoodsItem", nth);
  }
};

TEST_F(ExchangeTest, ARecipeNeedsItsWordsAndTimesLeft) {
  openAndEnter(7);
  // The times left go by recipe. The first has its words, three and two where one of each is
  // needed. The fourth shows its dot in spite of a 0.
  push(WORDS_EXCHANGE_INFO_S, "leftExchangeTimes: [2, 5, 1, 0, 9]");
  EXPECT_TRUE(isShown("mGiftPoint01"));
  EXPECT_FALSE(isShown("mGiftPoint02")) << "a word is missing";
  EXPECT_TRUE(isShown("mGiftPoint04")) << "it has no limit";
  EXPECT_THAT(column("mName", "GoodsItem"), ElementsAre("3/1", "2/1"));
  tap("onExchangeBtn");
  EXPECT_THAT(sent(), ElementsAre("WORDS_EXCHANGE_INFO_C", "WORDS_EXCHANGE_C type: 1"));

  // Only the first recipe is in this reply, so the second keeps its 5 of 5.
  push(WORDS_EXCHANGE_INFO_S, "leftExchangeTimes: 0");
  EXPECT_FALSE(node("mExchangeBtn").enabled);
  tap("onGift02");
  EXPECT_EQ(textOf("mExchangeNum"), "5/5") << "a short reply leaves the later recipes alone";
}

// The third recipe brings the rows to seven, which needs a second line. The panel must grow by
// exactly one item's height, and return to its first height with a shorter recipe.
TEST_F(ExchangeTest, ThePanelGrowsForASecondRowOfCostsAndShrinksBack) {
  openAndEnter(7);
  const auto height = [this] {
    return game().use<PageCatalogue>().page("ExchangeActivity").node<ScrollView>("mContent").scrollSize().height;
  };
  const float first = height();
  tap("onGift03");
  EXPECT_EQ(rowCount("GoodsItem"), 7);
  EXPECT_EQ(height(), first + driver().findLayout("Act_Mid-autumnContentItem").contentSize().height);
  tap("onGift01");
  EXPECT_EQ(height(), first);
}

// The fourth recipe takes a word of the player's choice, so its button stays off until one is
// chosen. The third row of the choice is item 70003.
TEST_F(ExchangeTest, TheChosenWordIsSentUntilItRunsOut) {
  openAndEnter(7);
  push(WORDS_EXCHANGE_INFO_S);
  tap("onGift04");
  EXPECT_FALSE(node("mExchangeBtn").enabled);
  play("tap onHand\ntap onChoiceBtn Act_Mid-autumnPropChoiceContent 3\ntap onConfirmation\ntap onExchangeBtn");
  EXPECT_EQ(sent().back(), "WORDS_EXCHANGE_C type: 4 itemId: 70003");

  // That was the last 70003, so the choice lapses. The three and two words spent below empty the
  // rest of the bag, and the choice has nothing more to offer.
  spend(70003, 1);
  push(WORDS_EXCHANGE_INFO_S);
  EXPECT_FALSE(node("mExchangeBtn").enabled);
  spend(70001, 3);
  spend(70002, 2);
  tap("onHand");
  EXPECT_THAT(floats(), ElementsAre("@NoItemToSelect"));
}

TEST_F(ExchangeTest, OnlyTheTierReachedOffersThePioneersExchange) {
  constexpr auto kRow = "Act_TextExchangeRewardContent";
  play("server off");
  WordExchangeRewardPage_setItemId(game(), 70005);
  play("open WordExchangeRewardPage");
  EXPECT_THAT(column("mDay", kRow), ElementsAre("@OrderedDay(3)", "@OrderedDay(5)", "@DaysAfter(5)"));
  // Each pair is a day count and the only row that may offer the exchange, 0 for none. Day 4 has
  // passed the third day but not the fifth, so it belongs to row 1. It must come last, because the
  // tap after the loop needs row 1 on offer.
  for (const auto& [days, tier] : {std::pair{0, 0}, {2, 0}, {99, 3}, {4, 1}}) {
    game().use<UserInfo>().mutableStateInfo().set_gongcecompletedays(days);
    // The days are set behind the page's back, and this reply makes it draw them.
    push(ITEM_USE_S);
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(node("mExchangeNode", kRow, row).visible, row == tier) << days;
  }
  tap("onExchange", kRow, 1);
  tap("onConfirmation");
  EXPECT_THAT(sent(), ElementsAre("ITEM_USE_C itemId: 70005 itemCount: 1"));
}

TEST_F(ExchangeTest, TheSaleStaysWhereThePlayerBoughtAndSurvivesAnUnknownOffer) {
  constexpr auto kRow = "Act_TimeLimitPurchaseContent";
  // The first offer has 2 of its 5 buys used, and its -1 hides the label for the stock. Nine more
  // offers make the list long enough that buying in row 9 leaves it scrolled.
  std::string sale = "timeLimitItems { id: 1 buyTimes: 2 leftBuyTimes: -1 }";
  for (int copy = 0; copy < 9; ++copy) sale += " timeLimitItems { id: 2 }";
  openAndEnter(26);
  push(TIME_LIMIT_PURCHASE_INFO_S, sale);
  EXPECT_EQ(textOf("mActivityDaysNum"), "00:00:00");
  EXPECT_EQ(node("mActCanBuyLabel", kRow, 1).text, "@BuyStr1(2, 5)");
  EXPECT_FALSE(node("mAllSurplus", kRow, 1).visible);

  ListView& offers = game().use<PageCatalogue>().page("TimeLimitPurchasingPage").list("mContent");
  tap("onBuyBtn", kRow, 9);
  EXPECT_EQ(sent().back(), "TIME_LIMIT_BUY_C cfgId: 2");
  // Read after the tap, since it's the place of the purchase that a new reply must keep.
  const float atBuy = offers.offset().y;
  push(TIME_LIMIT_PURCHASE_INFO_S, sale);
  EXPECT_EQ(offers.offset().y, atBuy);

  // Offer 77 has no record. Its row shows no price, and the row after it must still be filled.
  push(TIME_LIMIT_PURCHASE_INFO_S, "timeLimitItems { id: 77 } timeLimitItems { id: 2 }");
  EXPECT_FALSE(node("mSpecialOffer", kRow, 1).visible);
  EXPECT_EQ(node("mSpecialOffer", kRow, 2).text, "@SalePrice(300)");
  EXPECT_THAT(errors(), Not(IsEmpty()));
}

// One offer has 3 of 3 buys used and no stock, the other 5 of 5. Neither stops the request: the
// client sends both.
TEST_F(ExchangeTest, TheSaleOffersABuyAtItsLimitAndOutOfStock) {
  constexpr auto kRow = "Act_TimeLimitPurchaseContent";
  openAndEnter(26);
  push(TIME_LIMIT_PURCHASE_INFO_S,
       "timeLimitItems { id: 2 buyTimes: 3 leftBuyTimes: 0 } timeLimitItems { id: 1 buyTimes: 5 leftBuyTimes: -1 }");
  EXPECT_THAT(column("mActCanBuyLabel", kRow), ElementsAre("@BuyStr2(3, 3)", "@BuyStr1(5, 5)"));
  EXPECT_EQ(node("mRemainingQuantity", kRow, 1).text, "0");
  sent();
  tap("onBuyBtn", kRow, 1);
  tap("onBuyBtn", kRow, 2);
  EXPECT_THAT(sent(), ElementsAre("TIME_LIMIT_BUY_C cfgId: 2", "TIME_LIMIT_BUY_C cfgId: 1"));
}

TEST_F(ExchangeTest, AGemIsNotItsOwnMaterial) {
  openAndEnter(29);
  // No gem is chosen yet, which gives the first of the two refusals checked below.
  tap("onGemUpgrade");
  // One 50103 is left, and `pickGem` takes it as the gem to raise. Its own count as a material is
  // therefore 0, and choosing it is refused.
  spend(50103, 5);
  pickGem(1);
  EXPECT_EQ(textOf("mMaterial1"), "0");
  play("tap onMaterialFrame1\ntap onGemUpgrade");
  EXPECT_THAT(floats(), ElementsAre("@GemCompoundNoOriGem", "@GemCompoundNoMaterialGem"));

  play("tap onMaterialFrame3\ntap onGemUpgrade");
  EXPECT_EQ(sent().back(), "GEM_COMPOUND_C levelUpGemItemId: 50103 costGemItemId: 50303");
  push(GEM_COMPOUND_S, "leftTime: 7200");
  EXPECT_EQ(textOf("mCostNum"), "@GemCompoundGoldCost(60000)") << "the material stays chosen";
  // Now the last 50103 is gone, so the next reply clears the choice that the one before had kept.
  spend(50103, 1);
  push(GEM_COMPOUND_S, "leftTime: 30");
  EXPECT_FALSE(isShown("mChoiceName"));
  EXPECT_THAT(textOf("mActivityDaysNum"), StartsWith("30"));
}

// Nothing is taken from the bag here, so five of the gem remain. The choice is cleared all the
// same, unlike that of a lower gem, which lasts while the player holds it.
TEST_F(ExchangeTest, TheWorkshopStartsOverAfterItsBestGem) {
  openAndEnter(29);
  push(ITEM_INFO_SYNC_S, "itemInfos { id: 2 itemId: 50109 count: 5 }");
  pickGem(1);
  tap("onMaterialFrame1");
  EXPECT_EQ(textOf("mCostNum"), "@GemCompoundCoinCost(180)");
  push(GEM_COMPOUND_S);
  EXPECT_FALSE(isShown("mChoiceName"));
}

}  // namespace
