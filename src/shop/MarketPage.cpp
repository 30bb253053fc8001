/*
 * Draws the shop, which switches between goods for sale and an exchange of diamonds for coins, and
 * turns taps into requests. Nothing is bought locally: the request goes out, the reply is stored
 * in the game's state, and the page then redraws from `market_`. Entering the page draws what is
 * stored at once and asks for fresh data. The selected view is stored there too, so it outlasts a
 * visit.
 */
#include "shop/MarketPage.h"

#include "config/EquipManager.h"
#include "config/GameConfig.h"
#include "config/RoleTables.h"
#include "config/WireReward.h"
#include "dialogs/Dialogs.h"
#include "player/UserInfo.h"
#include "protobuf/Const_pb.h"
#include "protobuf/Consume.pb.h"
#include "protobuf/Reward.pb.h"
#include "runtime/Page.h"
#include "shop/MarketInfo.h"
#include "ui/GoodsShelf.h"
#include "ui/NodeHelper.h"
#include "ui/RewardSlots.h"

namespace {

using Goods = Shop_pb::ShopItemInfo;
using namespace ShopInfoType;

constexpr const char* kPageName = "MarketPage";
constexpr double kRebuildPause = 0.3;
// The server wants an id in every request for goods.
constexpr const char* kNoGoods = "0";

// A goods' `buyType`.
constexpr int type_Coins = 1;
constexpr int type_Gold = 2;

// A type that is neither of the two gets no icon.
std::string_view priceIcon(int buyType) {
  if (buyType == type_Coins) return "UI/MainScene/Common/u_CmnCoin.png";
  return buyType == type_Gold ? "UI/MainScene/Common/u_CmnGold.png" : "";
}

// By the percentage of the price that is left to pay.
std::string_view discountBadge(int64_t percent) {
  // At 80 the player pays four fifths of the price. Percentages not listed, 100 among them, get no
  // badge, and `drawGoods` then hides the node.
  switch (percent) {
    case 80:
      return "UI/MainScene/UI/u_Label01.png";
    case 50:
      return "UI/MainScene/UI/u_Label02.png";
    case 10:
      return "UI/MainScene/UI/u_Label03.png";
    default:
      return "";
  }
}

// Goes by which fields the message carries, not by their values, so news without any of these
// leaves the header alone. One template serves both awards and consumption.
template <class Balances>
bool changesHeader(const Balances& values) {
  return values.has_gold() || values.has_coin() || values.has_level() || values.has_exp() || values.has_viplevel();
}

class MarketPage final : public Page {
 public:
  explicit MarketPage(Game& game) : Page(game, kPageName, {.layoutFile = "FairPage"}) {
    on("onGoblinmerchant", &MarketPage::openDropsMarket);
    on("onBuyGold", &MarketPage::openCoinsMarket);
    on("onBuyAll", &MarketPage::onBuyAll);
    on("onBrush", &MarketPage::onBuyCoinsOrRefreshDrops);
    on("onHelp", &MarketPage::onHelp);

    // The global handlers have filed these two by now.
    on(ZQ_pb::SHOP_S, [this](const Shop_pb::OPShopInfoRet& reply) {
      // Stored here because the global handler files only the goods and the refresh count.
      market_.refreshPrice = reply.refreshprice();
      refreshBasicInfo();
      rebuildAllItem();
    });
    on(ZQ_pb::SHOP_COIN_S, [this] {
      refreshBasicInfo();
      rebuildCoinsInfo();
    });

    on(ZQ_pb::PLAYER_AWARD_S, [this](const Reward_pb::ZQPlayerReward& award) {
      if (changesHeader(award.rewards())) refreshBasicInfo();
    });
    on(ZQ_pb::PLAYER_CONSUME_S, [this](const Consume_pb::ZQConsumeInfo& spent) {
      if (changesHeader(spent.attrinfo())) refreshBasicInfo();
    });
    // The header command redraws from local data. Any other reopens the current view, which asks
    // the server again.
    onRefresh([this](const std::string& command) { command == "TopMsgUpdate" ? refreshBasicInfo() : refreshPage(); });
    onMessage<MsgMainFrameChangePage>([this](const MsgMainFrameChangePage& change) {
      // The page also hears the change that has just opened it.
      if (change.pageName == kPageName && !justEntered_) refreshPage();
    });
  }

 private:
  void onEnter() override {
    // Stays set until the first `onExecute`, so the page change that opened the page doesn't send
    // the request a second time.
    justEntered_ = true;
    refreshPage();
    // `openCoinsMarket` only asks, so the stored figures are drawn here until the reply arrives.
    rebuildCoinsInfo();
  }

  void onExecute() override { justEntered_ = false; }

  // A pause cut short by leaving must not hold back the drawing on the next entry.
  void onExit() override { rebuildLocked_ = rebuildPending_ = false; }

  bool showsCoins() const { return market_.SHOP_CURRENT_STATE == ShopSelectedState::STATE_COINS; }

  void refreshPage() {
    showsCoins() ? openCoinsMarket() : openDropsMarket();
    refreshBasicInfo();
  }

  void openDropsMarket() {
    // Shows the stored goods in the meantime; the reply to the request below draws them again.
    rebuildAllItem();
    switchPageType(ShopSelectedState::STATE_DROPS);
    requestGoods(TYPE_INIT_INFO);
  }

  void openCoinsMarket() {
    switchPageType(ShopSelectedState::STATE_COINS);
    requestCoins(TYPE_INIT_INFO);
  }

  void switchPageType(ShopSelectedState state) {
    // This comes first because `showsCoins` and `drawBrushState` read it.
    market_.SHOP_CURRENT_STATE = state;
    const bool coins = showsCoins();
    setVisible({{"mGoblinmerchantNode", !coins}, {"mBuyGoldNum", coins}, {"mBuyGoldNum2", coins}});
    setSelected({{"mGoblinmerchant", !coins}, {"mBuyGold", coins}});
    setText("mBrushTex", text(coins ? "@Buy" : "@Brush"));
    drawBrushState();
  }

  // One button serves both views: it refreshes the goods at any time, but buys coins only while
  // exchanges are left.
  void drawBrushState() { setEnabled("mBrush", !showsCoins() || market_.coinCount > 0); }

  void refreshBasicInfo() {
    user_.syncPlayerInfo();
    setText({{"mLV", numbered("LV ", user_.level())},
             {"mVip", numbered("VIP ", user_.vipLevel())},
             {"mCoin", user_.coin()},
             {"mGold", user_.gold()}});
  }

  void rebuildCoinsInfo() {
    // A VIP level without a row in the table leaves its label empty.
    const VipRow* vip = ConfigManager::getVipCfg(game()).lookup(user_.vipLevel());
    setText({{"mCoinNum", text("@ShopCoins", market_.coinReward)},
             {"mGoldNum", text("@ShopCost", market_.coinCost)},
             {"mPurchaseTimesNum", text("@ShopCount", market_.coinCount)},
             {"mVipTex", vip ? text("@ShopVip", vip->vipLevel, vip->buyCoinTime) : ""}});
    drawBrushState();
  }

  // Draws at most once in a pause; all the calls within it make one more drawing at its end.
  void rebuildAllItem() {
    // A call at 0 draws and locks. Calls at 0.1 and 0.2 only set the pending flag. At 0.3 the
    // timer unlocks and draws once more, which clears the flag and starts a new pause.
    rebuildPending_ = rebuildLocked_;
    if (rebuildLocked_) return;
    rebuildLocked_ = true;
    after(kRebuildPause, [this] {
      rebuildLocked_ = false;
      if (rebuildPending_) rebuildAllItem();
    });
    // The list is captured by value, so an index still finds the goods it was counted for after a
    // reply has replaced `market_.dropsItems`.
    showGoodsShelfCells(
        *this, {.rowLayout = "FairContentItem", .cellLayout = "FairContent"}, market_.dropsItems.size(),
        [this, goods = market_.dropsItems](View& cell, size_t index) { drawGoods(cell, goods[index]); });
  }

  void drawGoods(View& cell, const Goods& goods) {
    // If no resource is found, an empty one stands in, so the price, the badge and the buttons are
    // still set.
    const auto resource =
        NodeHelper::fillResource(cell, asReward(goods), {.frameNode = "mHand", .nameNode = "mCommodityName"})
            .value_or(ResInfoScript{});
    NodeHelper::setQualityBMFontLabels(cell, {{"mCommodityName", resource.quality}});
    const std::string_view badge = discountBadge(goods.buydiscont());
    const bool isEquip = resource.mainType == Const_pb::EQUIP;
    // The level is looked up for equipment only. The count is written for all goods, but shown
    // only for a TOOL.
    cell.setText({{"mNumber", numbered("X", goods.itemcount())},
                  {"mLv", isEquip ? numbered("LV ", EquipManager::getLevelById(game(), goods.itemid())) : ""},
                  {"mCommodityNum", goods.buyprice()}});
    cell.setImage({{"mLabel", badge}, {"mConsumptionType", priceIcon(goods.buytype())}});
    cell.setVisible({{"mLabel", !badge.empty()},
                     {"mNumber", resource.mainType == Const_pb::TOOL},
                     {"mLv", isEquip},
                     {"mPanel01", goods.isadd()}});

    // The list may be ahead of its drawing, so a tap goes by the goods' id.
    cell.on("onbuy", [this, id = goods.id()] { buySingleDrop(id); });
    // The cell can be captured by reference because it holds this handler itself. The goods belong
    // to the drawing's own list, so their id is copied.
    cell.on("onHand", [this, &cell, id = goods.id()] { showGoodsTip(cell, id); });
  }

  void showGoodsTip(View& cell, const std::string& id) {
    // Goods that have left the list since the cell was drawn get no tip.
    const Goods* goods = market_.findGoods(id);
    if (!goods) return;
    GameUtil::showTip(cell, "mHand", asReward(*goods), GameUtil::offerTip(game(), asReward(*goods)));
  }

  void buySingleDrop(const std::string& id) {
    // Looks the goods up again, so the check below uses the latest price and a tap on goods that
    // are gone sends nothing.
    const Goods* goods = market_.findGoods(id);
    if (!goods) return;
    // Only the currency that the goods cost is checked. Another buy type goes to the server
    // without a check here.
    if (goods->buytype() == type_Coins && !user_.isCoinEnough(goods->buyprice())) return;
    if (goods->buytype() == type_Gold && !user_.isGoldEnough(goods->buyprice())) return;
    requestGoods(TYPE_BUY_SINGLE, id);
  }

  void onBuyAll() {
    // This asks for all the goods together, so the request carries the placeholder id.
    if (!showsCoins()) return requestGoods(TYPE_BUY_ALL);
    if (checkExchangesLeft()) requestCoins(TYPE_BUY_ALL);
  }

  void onBuyCoinsOrRefreshDrops() {
    if (!showsCoins()) return askToRefresh();
    // With no exchanges left the player gets that notice first, and the diamonds aren't looked at.
    if (checkExchangesLeft() && user_.isGoldEnough(market_.coinCost)) requestCoins(TYPE_BUY_SINGLE);
  }

  bool checkExchangesLeft() {
    if (market_.coinCount <= 0) notify("@ShopCountLimit");
    return market_.coinCount > 0;
  }

  void askToRefresh() {
    // The diamonds are checked on confirming, against the price stored at that moment. The text
    // keeps the price from when the dialog opened.
    PageManager::showConfirm(game(), text("@ShopRefreshTitle"), text("@ShopRefreshContent", market_.refreshPrice),
                             onYes([this] {
                               if (user_.isGoldEnough(market_.refreshPrice)) requestGoods(TYPE_REFRESH);
                             }));
  }

  void onHelp() {
    using namespace GameConfig::HelpKey;
    PageManager::showHelp(game(), showsCoins() ? HELP_MARKET_GOLD : HELP_MARKET_ITEM);
  }

  void requestGoods(int type, const std::string& goodsId = kNoGoods) {
    Shop_pb::OPShopInfo request;
    request.set_type(type);
    request.set_itemid(goodsId);
    send(ZQ_pb::SHOP_C, request);
  }

  void requestCoins(int type) {
    Shop_pb::OPBuyCoin request;
    request.set_type(type);
    send(ZQ_pb::SHOP_COIN_C, request);
  }

  UserInfo& user_ = game().use<UserInfo>();
  // Refers to the game's own record, so the page sees what the global handlers store without
  // copying it.
  MarketAdventureInfo& market_ = marketAdventureInfo(game());
  bool justEntered_ = false;
  bool rebuildLocked_ = false;
  bool rebuildPending_ = false;
};

}  // namespace

void MarketPage_showBuyCoin(Game& game) {
  // Set before either branch, since both open the view that it names. `changePage` would do
  // nothing for a page already in the main area, so that case refreshes instead.
  marketAdventureInfo(game).SHOP_CURRENT_STATE = ShopSelectedState::STATE_COINS;
  if (PageManager::getCurShowPageName(game) == kPageName) {
    PageManager::refreshPage(game, kPageName);
  } else {
    PageManager::changePage(game, kPageName);
  }
}

void addShopPages(PageCatalogue& pages) { pages.add<MarketPage>(kPageName); }
