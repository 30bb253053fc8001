/*
 * Compares costs with what the player owns and spends nothing. canConsume judges a whole row of
 * costs, checkConsume a single one.
 */
#include "player/ConsumeChecks.h"

#include <algorithm>

#include "config/ResManagerForScript.h"
#include "config/ResourceTables.h"
#include "item/UserItemManager.h"
#include "player/UserInfo.h"
#include "protobuf/Const_pb.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"

namespace ResManagerForScript {

bool canConsume(Game& game, int consumeId) {
  const auto isOwned = [&game](const Reward& cost) {
    const bool isTool = getResMainType(game, cost.type) == Const_pb::TOOL;
    // Anything but a bag item counts as 0 owned, so a cost of 5 coins fails here.
    return (isTool ? game.use<UserItemManager>().getCountByItemId(cost.itemId) : 0) >= cost.count;
  };
  const Consume consume = ConfigManager::getConsumeById(game, consumeId);
  // For a row without items, any_of gives false and all_of gives true.
  return consume.type == Consume::kAnyOne ? std::ranges::any_of(consume.items, isOwned)
                                          : std::ranges::all_of(consume.items, isOwned);
}

bool checkConsume(Game& game, int type, int itemId, std::int64_t count) {
  const auto mainType = getResMainType(game, type);
  if (mainType == Const_pb::PLAYER_ATTR && itemId == Const_pb::COIN) return game.use<UserInfo>().isCoinEnough(count);
  if (mainType == Const_pb::TOOL && count > game.use<UserItemManager>().getCountByItemId(itemId)) {
    MessageBoxPage::Msg_Box_Lan(game, "@LackItem");
    return false;
  }
  // Costs of other kinds also end here, so true doesn't prove that the player can pay them.
  return true;
}

}  // namespace ResManagerForScript
