// The products, the VIP header and the privileges.
#include <fmt/core.h>

#include "recharge/RechargePages.h"
#include "support/ClientTest.h"

namespace {

using namespace ZQ_pb;

// Checks the recharge page from its product list through a purchase to the VIP header and the
// privileges. Player data and product lists are pushed as server messages, and the tests then tap
// products or arrows. Purchases leave by two roads, requests to the server and calls to the
// payment service, so they are read from sent() and from the call log separately.
constexpr const char* kCell = "RechargeContent";

class RechargeTest : public ClientTest {
 protected:
  void openRecharge() { play("tap onMainPageBtn\ntap onRecharge\nwait 0.1"); }

  // The level and the total are set independently, so the caller has to pass a pair that belongs
  // together, such as 7 and 20000.
  void becomeVip(int level, int total) {
    push(PLAYER_INFO_SYNC_S, fmt::format("playerInfos {{ playerId: 10001 vipLevel: {} recharge: {} }}", level, total));
  }

  // Other platform calls share the same log, so they are filtered out here.
  Strings purchases() {
    Strings all = calls();
    std::erase_if(all, [](const std::string& call) { return !call.starts_with("buyGoods"); });
    return all;
  }
};

TEST_F(RechargeTest, TheRequestNamesTheStore) {
  const char* cases[][3] = {
      {"1", "2", "Android_Partner"}, {"1", "77", "Android_Default"}, {"2", "1", "ios_appstore"}, {"0", "1", ""}};
  for (const auto& [type, id, name] : cases) {
    // Each case needs a new client before its settings are put in place. An id that isn't known
    // for its type, such as 77, falls back to the default name.
    restart();
    options.settings = {{"platformType", type}, {"platformId", id}};
    openRecharge();
    EXPECT_THAT(sent(), Contains(fmt::format("FETCH_SHOP_LIST_C platform: \"{}\"", name)));
  }
}

TEST_F(RechargeTest, APackGoesToThePaymentServiceAndACardIsAnnouncedFirst) {
  openRecharge();
  // Drops the request for the product list, so that the next check sees only what the tap sends.
  sent();
  tap("onItemFrame", kCell, 3);
  // A pack sends the server nothing; the month card sends a message as well. Both reach the
  // payment service.
  EXPECT_THAT(sent(), IsEmpty());
  tap("onItemFrame", kCell, 1);
  EXPECT_THAT(sent(), ElementsAre("MONTHCARD_PREPARE_BUY"));
  EXPECT_THAT(purchases(), ElementsAre("buyGoods(3.embervale, 300 diamonds, 1, 30, 300, 1)",
                                       "buyGoods(1.embervale, Month Card, 1, 25, 250, 1)"));
  EXPECT_EQ(node("mItemGold", kCell, 1).text, "Month Card");
  EXPECT_FALSE(node("mItemLabel", kCell, 2).visible);
  EXPECT_NE(node("mItemLabel", kCell, 3).image, node("mItemLabel", kCell, 4).image);
  EXPECT_FALSE(node("mPositionNode2", "RechargeContentItem", 3).visible);
}

TEST_F(RechargeTest, ASecondListReplacesBothHalves) {
  // The large recharge is hidden at VIP 6 but can be tapped at 7.
  becomeVip(7, 20000);
  openRecharge();
  push(FETCH_SHOP_LIST_S,
       "shopItems { productId: '1.embervale' productPrice: 959 }"
       "shopItems { productId: '2.embervale' productPrice: 960 productType: 1 productName: 'Year' gold: 5 }");
  EXPECT_THAT(column("mmItemRMB", kCell), ElementsAre("¥959"));
  // The new list has one large product, so the tap on the second place buys nothing, even if the
  // list before had filled it.
  play("tap onLargeRecharge\ntap onMoney2\ntap onMoney1");
  EXPECT_EQ(textOf("mMoney1"), "¥960");
  EXPECT_THAT(purchases(), ElementsAre("buyGoods(2.embervale, Year, 1, 960, 5, 1)"));
}

TEST_F(RechargeTest, ACreditedPurchaseShowsItsThanksAndMovesTheHeader) {
  becomeVip(6, 12000);
  openRecharge();
  // 12000 + 8000 makes the 20000 at which VIP 7 starts.
  EXPECT_THAT(textOf("mRechargePrompt"), HasSubstr("8000 more diamonds to reach VIP 7"));
  EXPECT_FALSE(isShown("mLargeRechargeNode"));

  becomeVip(15, 500000);
  push(DATA_NOTIFY_S, "type: 1");
  EXPECT_EQ(topPage(), "RechargeSucceedPopUpPage");
  // The thanks close by themselves within this time, without a tap.
  wait(2.1);
  EXPECT_EQ(topPage(), "RechargePage");
  EXPECT_EQ(textOf("mRechargePrompt"), language("@MostVip"));
  // At the highest level there is no next one to aim at, so the target is hidden.
  EXPECT_FALSE(isShown("mTargetVip"));
  EXPECT_TRUE(isShown("mLargeRechargeNode"));
}

TEST_F(RechargeTest, ThePrivilegesOpenAtThePlayersLevelAndStopAtBothEnds) {
  RechargePage_showPage(game(), false);
  wait(0.1);
  EXPECT_EQ(textOf("mPrivilegeTitle"), "VIP 5 privileges");
  EXPECT_EQ(textOf("mPrivilegeTex5"), "Extra goods in the shop: 3");
  // Seven steps down from level 5 are more than there are levels below it, so the last taps must
  // change nothing. The 17 steps up overshoot level 15 in the same way.
  for (int i = 0; i < 7; ++i) tap("onPrevious");
  EXPECT_EQ(textOf("mPrivilegeTex6"), "Extra spoils from bosses: none");
  EXPECT_EQ(textOf("mPrivilegeTex9"), "");
  for (int i = 0; i < 17; ++i) tap("onNext");
  EXPECT_EQ(textOf("mPrivilegeTitle"), "VIP 15 privileges");

  play("tap onClose\nopen RechargePage");
  // Opening on the privileges holds for that one time; the page then opens with mContentNode in
  // view again.
  EXPECT_TRUE(isShown("mContentNode"));
}

}  // namespace
