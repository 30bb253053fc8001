/*
 * Keeps the shared product table in step with the server's list and answers a recharge notice with
 * the success popup and a refresh of three pages. The table is keyed by a goods id cut out of the
 * product id.
 */
#include "recharge/RechargeHandlers.h"

#include "host/Log.h"
#include "protobuf/Const_pb.h"
#include "recharge/Purchase.h"
#include "runtime/Common.h"
#include "runtime/Narrow.h"
#include "runtime/PageManager.h"

namespace {

// A product id is the goods id followed by ten more characters.
std::optional<int> goodsIdOf(std::string_view productId) {
  constexpr std::size_t kSuffixSize = 10;
  // A product id of "12" and ten more characters leaves "12", so the goods id is 12. Ten
  // characters or fewer would leave nothing to read.
  if (productId.size() <= kSuffixSize) return std::nullopt;
  const auto number = common::toInteger(productId.substr(0, productId.size() - kSuffixSize));
  return number ? asInt(*number) : std::nullopt;
}

}  // namespace

void onReceiveNotify(Game& game, const Player_pb::ZQDataNotify& notify) {
  if (notify.type() != Const_pb::NOTIFY_RECHARGE) return;
  PageManager::pushPage(game, "RechargeSucceedPopUpPage");
  for (const char* page : {"MainScenePage", "RechargePage", "VipWelfarePage"}) PageManager::refreshPage(game, page);
}

void onReceiveRechargeList(Game& game, const Recharge_pb::ZQShopListSync& list) {
  auto& products = g_RechargeItemList(game);
  // The new list replaces the old one whole, so a product that it no longer names disappears. Of
  // two products with the same goods id the later one stays.
  products.clear();
  for (const auto& item : list.shopitems()) {
    if (const auto goodsId = goodsIdOf(item.productid())) {
      products[*goodsId] = RechargePurchase::productOf(item);
    } else {
      logWarning("the product {} has no goods id", item.productid());
    }
  }
}
