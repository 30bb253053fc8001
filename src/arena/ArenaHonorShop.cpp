/*
 * Keeps the honour shop's goods for a host page and turns server replies and button taps into
 * redraws and requests. A list or refresh reply replaces the stored goods, and a purchase reply
 * removes the bought one; both then go through `showGoods`, which calls the host back before it
 * draws the shelf. Each cell holds its own copy of its good, so `buy` checks that copy against the
 * current list before it sends anything.
 */
#include "arena/ArenaHonorShop.h"

#include <algorithm>

#include "dialogs/DecisionPage.h"
#include "player/UserInfo.h"
#include "protobuf/HonorShop.pb.h"
#include "runtime/Page.h"
#include "ui/GoodsShelf.h"
#include "ui/ItemTip.h"
#include "ui/NodeHelper.h"

using namespace HonorShop_pb;

ArenaHonorShop::ArenaHonorShop(Page& page, std::function<void()> onChange)
    : page_(page), onChange_(std::move(onChange)) {
  // The list and the refresh share one reply type, so one handler serves both.
  const auto takeGoods = [this](const ZQHonorShopListRet& reply) { onReceiveExchangeInfo(reply); };
  page.on(ZQ_pb::HONOR_SHOP_LIST_S, takeGoods);
  page.on(ZQ_pb::HONOR_SHOP_REFRESH_S, takeGoods);
  page.on(ZQ_pb::HONOR_SHOP_BUY_S, [this](const ZQHonorBuyRet& reply) { onReceiveExchangeBuyRet(reply.id()); });
  page.on("onExchangeRefreshBtn", [this] { refreshExchange(); });
}

void ArenaHonorShop::reset() {
  exchangeInfo_.clear();
  refreshCostHonor_ = 0;
}

void ArenaHonorShop::onReceiveExchangeInfo(const ZQHonorShopListRet& reply) {
  // An empty reply changes nothing: the old goods and the old refresh price both stay.
  if (reply.shopitems().empty()) return;
  exchangeInfo_.clear();
  for (const HonorShopItem& good : reply.shopitems()) {
    exchangeInfo_.push_back({good.id(), {good.itemtype(), good.itemid()}, good.costhonor()});
  }
  refreshCostHonor_ = reply.refreshcosthonor();
  showGoods();
}

void ArenaHonorShop::onReceiveExchangeBuyRet(const std::string& goodId) {
  if (exchangeInfo_.empty()) return;
  // Buying the last good leaves the list empty, and the shelf is then drawn with no items.
  std::erase_if(exchangeInfo_, [&](const Good& good) { return good.id == goodId; });
  showGoods();
}

void ArenaHonorShop::showGoods() {
  onChange_();
  std::vector<std::optional<Reward>> items;
  for (const Good& good : exchangeInfo_) items.emplace_back(good.item);
  showGoodsShelf(page_, {"mExchangeContent", "ArenaHonorShopContentItem", "ArenaHonorShopContent"}, std::move(items),
                 [this, goods = exchangeInfo_](View& cell, size_t index, const ResInfoScript& resource) {
                   drawGood(cell, goods.at(index), resource);
                 });
}

void ArenaHonorShop::drawGood(View& cell, const Good& good, const ResInfoScript& resource) {
  cell.setText(
      {{"mHonorShopName", resource.name}, {"mHonorShopNum", std::to_string(good.costHonor) + cell.text("@Honor")}});
  cell.setImage("mHonorShopPic", resource.icon);
  NodeHelper::setMenuItemQuality(cell, "mHonorShopHand", resource.quality);
  cell.on("onbuy", [this, good] { buy(good); });
  cell.on("onHonorShopHand", [&cell, item = good.item] {
    GameUtil::showTip(cell, "mHonorShopHand", item, GameUtil::offerTip(cell.game(), item));
  });
}

void ArenaHonorShop::buy(const Good& good) {
  // A cell may still offer a good that has since left the list, so its id is looked up again.
  if (std::ranges::count(exchangeInfo_, good.id, &Good::id) == 0) return page_.notify("@GuildBuyItemEmpty");
  if (!isHonorEnough(good.costHonor)) return;
  ZQHonorBuy request;
  request.set_id(good.id);
  page_.send(ZQ_pb::HONOR_SHOP_BUY_C, request, Wait::no);
}

void ArenaHonorShop::refreshExchange() {
  if (!isHonorEnough(refreshCostHonor_)) return;
  // The price is checked before the question is asked, so a player short of honour gets the notice
  // instead of the dialog.
  PageManager::showConfirm(page_.game(), page_.text("@HonorExchangeRefreshTitle"),
                           page_.text("@HonorExchangeRefresh", refreshCostHonor_),
                           onYes([this] { page_.send(ZQ_pb::HONOR_SHOP_REFRESH_C); }));
}

bool ArenaHonorShop::isHonorEnough(int price) const {
  if (page_.game().use<UserInfo>().honorValue() >= price) return true;
  page_.notify("@HonorExchangeHonorValueNotEnough");
  return false;
}
