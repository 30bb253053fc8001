// The shop's goods and its coin exchange.
#include "runtime/PageManager.h"
#include "support/ClientTest.h"

namespace {

using namespace ZQ_pb;

// Plays through the shop page as a player would and checks what it draws and which requests it
// sends. The tests open the shop by its buttons, act through short scripts or single taps, and
// compare the requests with exact texts. Reading the requests also empties them, so each check
// covers what was done since the one before.
constexpr const char* kCell = "FairContent";
constexpr const char* kFetchGoods = "SHOP_C type: 1 itemId: \"0\"";

class MarketTest : public ClientTest {
 protected:
  void openShop() {
    play("tap onMainPageBtn\ntap onMainFair\nwait 0.7");
    // Takes the requests of the opening, so that a test's own sent() starts empty.
    opening_ = sent();
  }

  // The goods differ in nothing but their ids, so a purchase request shows which one was meant.
  void offer(const Strings& ids) {
    std::string goods;
    for (const std::string& id : ids) {
      goods += "shopItems { id: '" + id + "' itemType: 30000 itemId: 60001 itemCount: 1 buyType: 1 buyPrice: 1 } ";
    }
    push(SHOP_S, goods);
  }

  Strings opening_;
};

TEST_F(MarketTest, DrawsEachKindOfGoods) {
  openShop();
  EXPECT_THAT(opening_, ElementsAre(kFetchGoods));
  EXPECT_EQ(rowCount("FairContentItem"), 3);
  EXPECT_EQ(rowCount(kCell), 8);
  EXPECT_EQ(node("mLv", kCell, 1).text, "LV 60");
  EXPECT_FALSE(node("mNumber", kCell, 1).visible);
  EXPECT_EQ(node("mNumber", kCell, 2).text, "X2");
  EXPECT_THAT(node("mLabel", kCell, 2).image, HasSubstr("u_Label02"));
  EXPECT_FALSE(node("mLabel", kCell, 3).visible);
  EXPECT_THAT(node("mConsumptionType", kCell, 3).image, HasSubstr("Coin"));
  EXPECT_TRUE(node("mPanel01", kCell, 7).visible);
}

TEST_F(MarketTest, DuringTheHeldBackRedrawATapBuysOnlyWhatItShows) {
  openShop();
  play("server off");
  offer({"a", "b", "c"});
  offer({"b", "c", "d", "e"});
  offer({"b", "c"});
  // The first list is still on show while the two after it wait for the redraw.
  EXPECT_EQ(rowCount(kCell), 3);
  // Cell 1 shows "a", which is no longer on offer, so nothing is sent. Cell 2 shows "b", and "b"
  // is bought although the newest list has "c" in second place.
  tap("onbuy", kCell, 1);
  EXPECT_THAT(sent(), IsEmpty());
  tap("onbuy", kCell, 2);
  EXPECT_THAT(sent(), ElementsAre("SHOP_C type: 2 itemId: \"b\""));
  wait(0.3);
  EXPECT_EQ(rowCount(kCell), 2);
}

TEST_F(MarketTest, BuyAllAsksNothingAndARefreshAsksFirst) {
  openShop();
  // The cancelled refresh sends nothing, so a single type 4 follows the purchase of everything.
  play("tap onBuyAll\nwait 0.1\ntap onBrush\ntap onCancel\ntap onBrush");
  EXPECT_THAT(shownText(), HasSubstr("20 diamonds"));
  tap("onConfirmation");
  EXPECT_THAT(sent(), ElementsAre("SHOP_C type: 3 itemId: \"0\"", "SHOP_C type: 4 itemId: \"0\""));
}

TEST_F(MarketTest, ALackOfDiamondsLeadsToRecharge) {
  // 19 diamonds are one short of the 20 that a refresh costs.
  push(PLAYER_INFO_SYNC_S, "playerInfos { playerId: 10001 gold: 19 }");
  openShop();
  // The first confirmation agrees to the refresh, the second to going to the recharge page. The
  // refresh itself is never sent.
  play("tap onBrush\ntap onConfirmation\ntap onConfirmation");
  EXPECT_THAT(pages(), ElementsAre("BattlePage", "MarketPage", "RechargePage"));
  EXPECT_THAT(sent(), ElementsAre(StartsWith("FETCH_SHOP_LIST_C")));
}

TEST_F(MarketTest, ALackOfCoinsLeadsToTheExchangeWhichStaysChosen) {
  openShop();
  play("tap onbuy FairContent 8\ntap onConfirmation\nwait 0.1");
  EXPECT_EQ(topPage(), "MarketPage");
  EXPECT_THAT(sent(), ElementsAre("SHOP_COIN_C type: 1"));
  // The shop reopens on the exchange for the same player; after another player logs in, it starts
  // with the goods again.
  openShop();
  EXPECT_THAT(opening_, ElementsAre("SHOP_COIN_C type: 1"));
  play("relogin other");
  openShop();
  EXPECT_THAT(opening_, Contains(kFetchGoods));
}

TEST_F(MarketTest, TheLastExchangeDisablesTheButtonInTheCoinViewOnly) {
  openShop();
  EXPECT_TRUE(node("mBrush").enabled);
  play("tap onBuyGold\nwait 0.1\ntap onBrush\nwait 0.1");
  EXPECT_EQ(textOf("mCoin"), "2600000");
  play("tap onBuyAll\nwait 0.1");
  // Both views share mBrush, so its state has to be set again on each change of view.
  EXPECT_FALSE(node("mBrush").enabled);
  // With no exchange left, the tap brings up a message and no fourth request.
  tap("onBuyAll");
  EXPECT_THAT(floats(), Contains(language("@ShopCountLimit")));
  EXPECT_THAT(sent(), ElementsAre("SHOP_COIN_C type: 1", "SHOP_COIN_C type: 2", "SHOP_COIN_C type: 3"));
  tap("onGoblinmerchant");
  EXPECT_TRUE(node("mBrush").enabled);
}

TEST_F(MarketTest, AHeaderRefreshFetchesNothing) {
  openShop();
  PageManager::refreshPage(game(), "MarketPage", "TopMsgUpdate");
  // This plain refresh accounts for the one request expected below; the refresh named TopMsgUpdate
  // adds none.
  PageManager::refreshPage(game(), "MarketPage");
  wait();
  EXPECT_THAT(sent(), ElementsAre(kFetchGoods));
}

}  // namespace
