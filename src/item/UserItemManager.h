// The items in the player's bag, read from the host's data store at each question.
// A bag entry has two ids: `id`, given by the server, and `itemId`, its row of item.txt.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class Game;
namespace Item_pb {
class ItemInfo;
}

class UserItemManager {
 public:
  explicit UserItemManager(Game& game) : game_(game) {}

  // Whole entries need "protobuf/Item.pb.h". A place (from 0) or bag id that the bag lacks gives an empty record.
  Item_pb::ItemInfo getUserItemByIndex(int index) const;
  Item_pb::ItemInfo getUserItemById(std::int64_t id) const;

  // Should the bag hold several entries of one item, only the first counts.
  std::optional<Item_pb::ItemInfo> getUserItemByItemId(int itemId) const;
  int getCountByItemId(int itemId) const;

  // Item ids in bag order.
  std::vector<int> getUserItemIds() const;
  std::vector<int> getItemIdsByType(int type) const;

 private:
  Game& game_;
};
