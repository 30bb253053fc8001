/*
 * Turns a shop item of the server's message into the game's own product record, writes its price
 * and starts its purchase.
 */
#include "recharge/Purchase.h"

#include "protobuf/Recharge.pb.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/Common.h"
#include "runtime/Send.h"

RechargeItem RechargePurchase::productOf(const Recharge_pb::ShopItem& item) {
  return {item.productid(), item.producttype(), item.productname(), item.productprice(), item.gold()};
}

std::string RechargePurchase::priceText(Game& game, const RechargeItem& product) {
  return common::getLanguageString(game, "@RMB") + std::to_string(product.productPrice);
}

void RechargePurchase::start(Game& game, const RechargeItem& product) {
  // A month card is announced to the server before the payment begins, and the purchase goes on
  // without waiting for a reply.
  if (product.productType == RechargeItem::kMonthCard) {
    common::sendEmptyPacket(game, ZQ_pb::MONTHCARD_PREPARE_BUY, Wait::no);
  }
  GameUtil::buyGoods(game, product);
}
