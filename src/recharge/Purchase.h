// What the two popups that sell products have in common.
#pragma once

#include <string>

#include "ui/Recharge.h"

namespace RechargePurchase {

/// The price with its currency sign.
std::string priceText(Game& game, const RechargeItem& product);
/// Hands the product to the payment service. Nothing comes back from there: the server pushes the result.
void start(Game& game, const RechargeItem& product);

}  // namespace RechargePurchase
