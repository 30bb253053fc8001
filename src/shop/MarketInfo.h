// The shop as the server last told it, so that the page can draw before its own request is answered.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "protobuf/Shop.pb.h"

class Game;

enum class ShopSelectedState { STATE_DROPS = 1, STATE_COINS = 2 };

// What a request for goods or for coins asks.
namespace ShopInfoType {
inline constexpr int TYPE_INIT_INFO = 1;
inline constexpr int TYPE_BUY_SINGLE = 2;
inline constexpr int TYPE_BUY_ALL = 3;
inline constexpr int TYPE_REFRESH = 4;
}  // namespace ShopInfoType

struct MarketAdventureInfo {
  // Null once the goods have left the list.
  const Shop_pb::ShopItemInfo* findGoods(std::string_view id) const;

  // In the server's order.
  std::vector<Shop_pb::ShopItemInfo> dropsItems;
  std::optional<std::int64_t> refreshCount;
  // In diamonds. Only a reply that the page hears changes it.
  std::int64_t refreshPrice = 50;

  // One exchange gives `coinReward` coins for `coinCost` diamonds; `coinCount` are left.
  std::int64_t coinReward = 0;
  std::int64_t coinCost = 0;
  std::int64_t coinCount = 0;

  // The view that the shop reopens with.
  ShopSelectedState SHOP_CURRENT_STATE = ShopSelectedState::STATE_DROPS;
};

MarketAdventureInfo& marketAdventureInfo(Game& game);
void RESETINFO_MARKET(Game& game);

// Heard on any page.
void onReceiveMarketDropsInfo(Game& game, const Shop_pb::OPShopInfoRet& goods);
void onReceiveMarketCoinsInfo(Game& game, const Shop_pb::OPBuyCoinRet& offer);
