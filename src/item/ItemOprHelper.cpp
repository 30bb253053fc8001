/*
 * Builds one request per action and sends it. Nothing here changes the bag: callers must wait for
 * the server's pushes before they show new counts.
 */
#include "item/ItemOprHelper.h"

#include <algorithm>

#include "item/ItemManager.h"
#include "item/UserItemManager.h"
#include "player/UserInfo.h"
#include "protobuf/Item.pb.h"
#include "protobuf/ItemOpr.pb.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"
#include "runtime/Send.h"

namespace ItemOprHelper {

void useItem(Game& game, int itemId, int count, std::optional<int> profId) {
  const int levelLimit = ItemManager::getItemCfgById(game, itemId).levelLimit;
  // Checked before the request is built, so below the limit nothing is sent. A level equal to the
  // limit passes, and an item without a row has the limit 0.
  if (game.use<UserInfo>().level() < levelLimit) {
    MessageBoxPage::Msg_Box_Lan(game, common::getLanguageString(game, "@ItemLevelLimitContext", levelLimit));
    return;
  }
  ItemOpr_pb::ZQItemUse request;
  request.set_itemid(itemId);
  request.set_itemcount(count);
  // Left unset when not given, so the field is absent from the request instead of holding 0.
  if (profId) request.set_profid(*profId);
  common::sendPacket(game, ZQ_pb::ITEM_USE_C, request);
}

void useTenItem(Game& game, int itemId) {
  const auto entry = game.use<UserItemManager>().getUserItemByItemId(itemId);
  // Holding 3 asks for 3, and holding 25 asks for 10.
  useItem(game, itemId, entry ? std::min(entry->count(), kBatch) : kBatch);
}

void sellItem(Game& game, int itemId, int count) {
  ItemOpr_pb::ZQItemSell request;
  request.set_itemid(itemId);
  request.set_count(count);
  common::sendPacket(game, ZQ_pb::ITEM_SELL_C, request, Wait::no);
}

void recycleItem(Game& game, int itemId) {
  ItemOpr_pb::ZQGongceWordCycle request;
  request.set_itemid(itemId);
  common::sendPacket(game, ZQ_pb::WORDS_EXHCNAGE_CYCLE_C, request, Wait::no);
}

}  // namespace ItemOprHelper
