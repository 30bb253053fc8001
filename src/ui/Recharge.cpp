/*
 * Keeps a client's products and store names with its `Game`, asks the server for the product list,
 * and passes a chosen product to the platform's payment service. The request carries the store's
 * name, which is fixed on iOS and looked up by platform id on Android. A purchase by goods id
 * finds its product in the list first. It then takes the same way as one with a product in hand:
 * the name is settled, and `buyGoods` makes the call.
 */
#include "ui/Recharge.h"

#include "host/Log.h"
#include "host/net/GamePrecedure.h"
#include "host/services/BlackBoard.h"
#include "host/services/Platform.h"
#include "host/services/TableReaderManager.h"
#include "protobuf/Recharge.pb.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/Send.h"

namespace {

struct RechargeProducts {
  std::map<int, RechargeItem> byGoodsId;
};

struct RechargePlatformNames {
  // Row 0 is passed over, and so is a row whose first column is no number. Without the table the
  // map stays empty, so an Android store gets the default name.
  explicit RechargePlatformNames(Game& game) {
    const TableReader* table = game.host().tables().getTableReader("PlatformName.txt");
    for (int row = 1; table && row < table->getLineCount(); ++row) {
      if (const auto id = common::toInteger(table->getData(row, 0)))
        byId[static_cast<int>(*id)] = table->getData(row, 1);
    }
  }

  std::map<int, std::string> byId;
};

}  // namespace

std::map<int, RechargeItem>& g_RechargeItemList(Game& game) { return game.use<RechargeProducts>().byGoodsId; }

namespace GameUtil {

const std::map<int, std::string>& genRechargePlatformNames(Game& game) {
  return game.use<RechargePlatformNames>().byId;
}

std::string getRechargePlatform(Game& game) {
  const int platformType = game.host().blackBoard().PLATFORM_TYPE_FOR_SCRIPT;
  if (platformType == BlackBoard::kIos) return "ios_appstore";
  if (platformType != BlackBoard::kAndroid) return "";
  const auto& names = genRechargePlatformNames(game);
  const auto found = names.find(game.host().platform().getPlatformId());
  return found == names.end() ? "Android_Default" : found->second;
}

void getRechargeList(Game& game) {
  Recharge_pb::ZQFetchShopList request;
  request.set_platform(getRechargePlatform(game));
  logInfo("PlatformName2:{}", request.platform());
  common::sendPacket(game, ZQ_pb::FETCH_SHOP_LIST_C, request);
}

void doRecharge(Game& game, int goodsId) {
  const auto& products = g_RechargeItemList(game);
  if (const auto found = products.find(goodsId); found != products.end()) doRecharge(game, found->second);
}

void doRecharge(Game& game, const RechargeItem& product) {
  // The purchase goes on at once, without the reply to this request.
  if (product.productType == RechargeItem::kMonthCard) {
    common::sendEmptyPacket(game, ZQ_pb::FETCH_SHOP_LIST_C, Wait::no);
  }
  // A copy, because `product` may be the list's own entry, whose name must stay as it is.
  RechargeItem named = product;
  // Any type but diamonds takes this name, not just `kMonthCard`: a type of 2 would too.
  if (product.productType != RechargeItem::kDiamonds) named.productName = common::getLanguageString(game, "@MonthCard");
  buyGoods(game, named);
}

void buyGoods(Game& game, const RechargeItem& product) {
  // The description carries the server's id as text, and the original price carries the product's
  // gold.
  game.host().platform().buyGoods({
      .productCount = 1,
      .productName = product.productName,
      .productId = product.productId,
      .productPrice = static_cast<double>(product.productPrice),
      .productOrignalPrice = static_cast<double>(product.gold),
      .description = std::to_string(game.host().procedure().getServerID()),
  });
}

}  // namespace GameUtil
