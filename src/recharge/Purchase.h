// A product from the server's list to the payment service.
#pragma once

#include <string>

#include "ui/Recharge.h"

namespace Recharge_pb {
class ShopItem;
}

namespace RechargePurchase {

RechargeItem productOf(const Recharge_pb::ShopItem& item);
// The price with its currency sign.
std::string priceText(Game& game, const RechargeItem& product);
// Hands the product to the payment service. Nothing comes back from there: the server pushes the result.
void start(Game& game, const RechargeItem& product);

}  // namespace RechargePurchase
