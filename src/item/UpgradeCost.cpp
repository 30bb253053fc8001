/*
 * Pairs each part of an item's upgrade cost with the amount that the player owns, then works out
 * how many upgrades that pays for.
 */
#include "item/UpgradeCost.h"

#include <algorithm>
#include <ranges>

#include "config/ResManagerForScript.h"
#include "item/ItemManager.h"
#include "item/UserItemManager.h"
#include "player/UserInfo.h"
#include "protobuf/Const_pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"

namespace {

std::int64_t ownedAmount(Game& game, const ResInfoScript& resource) {
  if (resource.mainType == Const_pb::PLAYER_ATTR) {
    auto& user = game.use<UserInfo>();
    // Synced before reading, so that the balances below are current.
    user.syncPlayerInfo();
    if (resource.itemId == Const_pb::COIN) return user.coin();
    if (resource.itemId == Const_pb::GOLD) return user.gold();
  }
  return game.use<UserItemManager>().getCountByItemId(resource.itemId);
}

// Whole upgrades only: 14 owned at 3 each gives 4. The test for a positive need also keeps the
// division from dividing by zero.
std::int64_t calculateCount(const ItemUpgradeCost& cost) {
  return cost.needed > 0 && cost.owned > 0 ? cost.owned / cost.needed : 0;
}

}  // namespace

std::string ItemUpgradeCost::amounts(Game& game) const {
  return common::getLanguageString(game, "@CurrentOwnInfo", needed, owned);
}

std::vector<ItemUpgradeCost> upgradeCostsOf(Game& game, int itemId) {
  std::vector<ItemUpgradeCost> costs;
  for (const Reward& cost : ItemManager::getLevelUpCost(game, itemId)) {
    const auto resource = ResManagerForScript::getResInfoByTypeAndId(game, cost);
    if (!resource) continue;
    costs.push_back(
        {resource->name, cost.count, ownedAmount(game, *resource), resource->mainType == Const_pb::PLAYER_ATTR});
  }
  return costs;
}

std::int64_t judgeCount(std::span<const ItemUpgradeCost> costs) {
  // This is also true for an empty list, which keeps the minimum below from running on an empty
  // range.
  if (std::ranges::all_of(costs, &ItemUpgradeCost::isCurrency)) return 0;
  // The scarcest part decides: parts that pay for 4 and 2 upgrades give 2.
  return std::ranges::min(costs | std::views::transform(calculateCount));
}
