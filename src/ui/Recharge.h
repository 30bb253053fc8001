// The products that real money buys: asking the server for them, and handing one to the platform's payment service.
#pragma once

#include <map>
#include <string>

class Game;

struct RechargeItem {
  static constexpr int kDiamonds = 0;
  static constexpr int kMonthCard = 1;

  std::string productId;
  int productType = kDiamonds;
  std::string productName;
  int productPrice = 0;
  int gold = 0;
};

// By goods id. Each product list from the server replaces it; a new log-in doesn't.
std::map<int, RechargeItem>& g_RechargeItemList(Game& game);

namespace GameUtil {

// The names by which the server knows the Android stores, by platform id. They are read on first use.
const std::map<int, std::string>& genRechargePlatformNames(Game& game);
// The name of this client's store in a request for the product list.
std::string getRechargePlatform(Game& game);
void getRechargeList(Game& game);

// Starts a purchase; nothing for a goods id that the list lacks. The server pushes the result.
void doRecharge(Game& game, int goodsId);
// The same for a product that the caller holds.
void doRecharge(Game& game, const RechargeItem& product);
// Only the call to the payment service, with the product's name as it stands.
void buyGoods(Game& game, const RechargeItem& product);

}  // namespace GameUtil
