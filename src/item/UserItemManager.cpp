/*
 * Answers questions about the bag by walking the host's data store, without a cache of its own.
 * Entries are handed out as copies, so callers may keep them, but a copy does not follow later
 * changes.
 */
#include "item/UserItemManager.h"

#include <algorithm>

#include "host/net/ServerDateManager.h"
#include "item/ItemManager.h"
#include "protobuf/Item.pb.h"
#include "runtime/Game.h"

namespace {

using Item_pb::ItemInfo;

ItemInfo copyOrEmpty(const ItemInfo* entry) { return entry ? *entry : ItemInfo(); }

// A linear scan in bag order that stops at the first match. The pointer leads into the store, so
// the callers here copy from it at once.
const ItemInfo* firstEntryOf(const ServerDateManager& store, int itemId) {
  for (int index = 0; index < store.getItemInfoTotalSize(); ++index) {
    const ItemInfo* entry = store.getItemInfoByIndexForScript(index);
    if (entry->itemid() == itemId) return entry;
  }
  return nullptr;
}

}  // namespace

ItemInfo UserItemManager::getUserItemByIndex(int index) const {
  return copyOrEmpty(game_.host().serverData().getItemInfoByIndexForScript(index));
}

ItemInfo UserItemManager::getUserItemById(std::int64_t id) const {
  return copyOrEmpty(game_.host().serverData().getItemInfoByIdForScript(id));
}

std::optional<ItemInfo> UserItemManager::getUserItemByItemId(int itemId) const {
  const ItemInfo* entry = firstEntryOf(game_.host().serverData(), itemId);
  return entry ? std::optional(*entry) : std::nullopt;
}

int UserItemManager::getCountByItemId(int itemId) const {
  const ItemInfo* entry = firstEntryOf(game_.host().serverData(), itemId);
  // A negative count is read as 0, just like an item that is not in the bag.
  return entry ? std::max(entry->count(), 0) : 0;
}

// Duplicates stay: two entries of one item yield its id twice.
std::vector<int> UserItemManager::getUserItemIds() const {
  const ServerDateManager& store = game_.host().serverData();
  std::vector<int> itemIds;
  for (int index = 0; index < store.getItemInfoTotalSize(); ++index) {
    itemIds.push_back(store.getItemInfoByIndexForScript(index)->itemid());
  }
  return itemIds;
}

std::vector<int> UserItemManager::getItemIdsByType(int type) const {
  std::vector<int> itemIds = getUserItemIds();
  // An item without a catalogue row has no type, which differs from any number, so it is dropped
  // too.
  std::erase_if(itemIds, [&](int itemId) { return ItemManager::getTypeById(game_, itemId) != type; });
  return itemIds;
}
