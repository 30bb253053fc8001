/*
 * Stores the server's goods list and coin offer in the game's state, where each reply overwrites
 * the last.
 */
#include "shop/MarketInfo.h"

#include <algorithm>

#include "runtime/Common.h"
#include "runtime/Game.h"

const Shop_pb::ShopItemInfo* MarketAdventureInfo::findGoods(std::string_view id) const {
  // The pointer leads into `dropsItems` and holds only until the next list replaces it.
  const auto found = std::ranges::find(dropsItems, id, &Shop_pb::ShopItemInfo::id);
  return found == dropsItems.end() ? nullptr : &*found;
}

MarketAdventureInfo& marketAdventureInfo(Game& game) { return game.use<MarketAdventureInfo>(); }

// Assigns in place, so references to the record stay valid.
void RESETINFO_MARKET(Game& game) { marketAdventureInfo(game) = {}; }

void onReceiveMarketDropsInfo(Game& game, const Shop_pb::OPShopInfoRet& goods) {
  auto& market = marketAdventureInfo(game);
  market.dropsItems = copyOf(goods.shopitems());
  market.refreshCount = goods.refreshcount();
}

void onReceiveMarketCoinsInfo(Game& game, const Shop_pb::OPBuyCoinRet& offer) {
  auto& market = marketAdventureInfo(game);
  market.coinReward = offer.coin();
  market.coinCost = offer.coinprice();
  market.coinCount = offer.canbuynums();
}
