/*
 * Answers with the store's ids from the settings, and writes purchases and account requests to the
 * call log.
 */
#include "host/services/Platform.h"

#include <fmt/core.h>

#include "host/services/CallLog.h"
#include "host/services/VaribleManager.h"

int Platform::getPlatformId() const { return settings_.getInt("platformId"); }

std::string Platform::getClientChannel() const { return settings_.getSetting("clientChannel"); }

// The log holds plain texts that are told apart by position; the id goes before the name, unlike
// in BUYINFO. A float 4.99 widens to about 4.98999977, which seven digits round back to 4.99.
void Platform::buyGoods(const BUYINFO& purchase) {
  // Prices arrive as floats: seven digits show 4.99 and not its nearest double.
  calls_.record("buyGoods", {purchase.productId, purchase.productName, std::to_string(purchase.productCount),
                             fmt::format("{:.7g}", purchase.productPrice),
                             fmt::format("{:.14g}", purchase.productOrignalPrice), purchase.description});
}

void Platform::switchUsers() { calls_.record("switchUsers"); }

void Platform::userFeedBack() { calls_.record("userFeedBack"); }
