#include "recharge/Purchase.h"

#include "protobuf/ZQ_pb.h"
#include "runtime/Common.h"
#include "runtime/Send.h"

std::string RechargePurchase::priceText(Game& game, const RechargeItem& product) {
  return common::getLanguageString(game, "@RMB") + std::to_string(product.productPrice);
}

void RechargePurchase::start(Game& game, const RechargeItem& product) {
  if (product.productType == RechargeItem::kMonthCard) {
    common::sendEmptyPacket(game, ZQ_pb::MONTHCARD_PREPARE_BUY, Wait::no);
  }
  GameUtil::buyGoods(game, product);
}
