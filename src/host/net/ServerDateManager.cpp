/*
 * Holds the client's copy of the player's records and answers lookups by position or id. apply
 * takes decoded packets: syncs replace whole records, while awards and consumptions adjust the
 * stored ones. The hero is kept apart from the other roles. Lookups return pointers into the
 * stored records, which see later updates but end with the record's removal or with clear.
 */
#include "host/net/ServerDateManager.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/net/Packet.h"
#include "protobuf/Const_pb.h"
#include "protobuf/Consume.pb.h"
#include "protobuf/Equip.pb.h"
#include "protobuf/Item.pb.h"
#include "protobuf/Player.pb.h"
#include "protobuf/Reward.pb.h"
#include "protobuf/Skill.pb.h"
#include "protobuf/ZQ_pb.h"

using Equip_pb::EquipInfo;
using Item_pb::ItemInfo;
using Player_pb::PlayerInfo;
using Player_pb::RoleInfo;
using Skill_pb::SkillInfo;

namespace {

// Roles name their id differently. For them this overload is preferred to the generic one below.
std::int64_t idOf(const RoleInfo& role) { return role.roleid(); }
std::int64_t idOf(const auto& record) { return record.id(); }

// Records in an order, each also found by its id in constant time.
template <class Record>
class RecordList {
 public:
  int size() const { return static_cast<int>(order_.size()); }
  // An index out of range gives null, negative ones included.
  const Record* at(int index) const { return index >= 0 && index < size() ? order_[index] : nullptr; }

  Record* find(std::int64_t id) {
    const auto found = byId_.find(id);
    return found != byId_.end() ? &found->second : nullptr;
  }

  // Searches in list order, so the first match wins, in linear time.
  Record* findIf(auto matches) {
    const auto found = std::ranges::find_if(order_, [&](const Record* record) { return matches(*record); });
    return found != order_.end() ? *found : nullptr;
  }

  // A sync carries whole records: what it leaves out, such as a piece taken off, is gone.
  void put(const Record& record) {
    // A known record is overwritten where it is, so its position and the pointers to it stay
    // valid. A new one goes to the end.
    const auto [place, isNew] = byId_.insert_or_assign(idOf(record), record);
    if (isNew) order_.push_back(&place->second);
  }

  void removeIf(auto matches) {
    // The test must come before the erasure, which destroys the record. The erasure then yields 1,
    // which also drops the pointer from the order.
    std::erase_if(order_, [&](const Record* record) { return matches(*record) && byId_.erase(idOf(*record)) != 0; });
  }

  // Records with equal keys keep their order.
  void sortBy(auto key) { std::ranges::stable_sort(order_, {}, key); }

 private:
  std::unordered_map<std::int64_t, Record> byId_;  // its elements never move
  // Points into the map above, so a copied list would point into the original.
  std::vector<Record*> order_;
};

}  // namespace

struct ServerDateManager::Records {
  PlayerInfo player;
  std::optional<RoleInfo> hero;
  RecordList<RoleInfo> mercenaries;
  RecordList<ItemInfo> items;
  RecordList<EquipInfo> equips;
  RecordList<SkillInfo> skills;

  void syncPlayer(const Player_pb::ZQPlayerInfoSync& sync, std::optional<int> playerId) {
    for (const PlayerInfo& info : sync.playerinfos()) {
      // Without a known player id every entry is taken, and the last one stays.
      if (!playerId || info.playerid() == *playerId) player = info;
    }
  }

  void syncRoles(const Player_pb::ZQRoleInfoSync& sync) {
    for (const RoleInfo& role : sync.roleinfos()) {
      // The hero is known by type or by the id already stored, so a later sync of the same role
      // doesn't put it among the mercenaries.
      if (role.type() == Const_pb::MAIN_ROLE || (hero && hero->roleid() == role.roleid())) {
        hero = role;
      } else {
        mercenaries.put(role);
      }
    }
    // Sorted after each sync, so an index may mean another mercenary afterwards.
    mercenaries.sortBy(&RoleInfo::itemid);
  }

  void syncItems(const Item_pb::ZQItemInfoSync& sync) {
    for (const ItemInfo& item : sync.iteminfos()) items.put(item);
    // A sync with a count of 0 thus removes the item.
    dropSpentItems();
  }

  void dropSpentItems() {
    items.removeIf([](const ItemInfo& item) { return item.count() <= 0; });
  }

  // An award and a consumption name the same values, and both carry what the player has afterwards.
  void takeBalances(const auto& values) {
    // Values are set, not added: with 100 gold, an award that carries 130 leaves 130. Fields that
    // are absent change nothing, which a plain read of 0 wouldn't show.
    if (values.has_gold()) player.set_gold(static_cast<int>(values.gold()));
    if (values.has_coin()) player.set_coin(values.coin());
    if (values.has_viplevel()) player.set_viplevel(static_cast<int>(values.viplevel()));
    if (values.has_smeltvalue()) player.set_smeltvalue(values.smeltvalue());
    if (values.has_honorvalue()) player.set_honorvalue(values.honorvalue());
    if (values.has_reputationvalue()) player.set_reputationvalue(values.reputationvalue());
    // Level and experience belong to the hero and are passed over while there is none.
    if (hero && values.has_level()) hero->set_level(values.level());
    if (hero && values.has_exp()) hero->set_exp(values.exp());
  }

  void consume(const Consume_pb::ZQConsumeInfo& consumption) {
    takeBalances(consumption.attrinfo());
    // Collected first, so that one pass over the equipment removes them together.
    std::unordered_set<std::int64_t> spentPieces;
    for (const Consume_pb::ConsumeItem& spent : consumption.consumeitem()) {
      if (spent.type() == Const_pb::CHANGE_EQUIP) spentPieces.insert(spent.id());
      if (spent.type() == Const_pb::CHANGE_TOOLS) spendItem(spent);
    }
    equips.removeIf([&](const EquipInfo& piece) { return spentPieces.contains(piece.id()); });
    // Waits until the loop is done: an item that reached 0 can still be found by its id, so a
    // second entry for it doesn't fall through to another stack of the same kind.
    dropSpentItems();
  }

  void spendItem(const Consume_pb::ConsumeItem& spent) {
    ItemInfo* item = items.find(spent.id());
    // Without a match by id, the first stack of the same kind pays. If there is none either, the
    // entry is ignored.
    if (!item) item = items.findIf([&](const ItemInfo& held) { return held.itemid() == spent.itemid(); });
    if (!item) return;
    // Of 5 held, spending 3 leaves 2, and spending 9 is cut to 5 and leaves 0. A negative count
    // takes nothing, and a missing one takes the whole stack. The clamp needs a held count of at
    // least 0, which holds because spent items are dropped after every sync and consumption.
    item->set_count(spent.has_count() ? item->count() - std::clamp(spent.count(), 0, item->count()) : 0);
  }
};

ServerDateManager::ServerDateManager() : records_(std::make_unique<Records>()) {}

// Defined here, where Records is complete, as unique_ptr needs for deleting it.
ServerDateManager::~ServerDateManager() = default;

// Ends every pointer that was handed out before. The player id is not part of the records and
// stays.
void ServerDateManager::clear() { *records_ = Records(); }

// The body must be of the opcode's own type. Opcodes that are not listed change nothing.
void ServerDateManager::apply(int opcode, const google::protobuf::Message& body) {
  const Packet packet{opcode, &body};
  switch (opcode) {
    case ZQ_pb::PLAYER_INFO_SYNC_S:
      records_->syncPlayer(packet.as(ZQ_pb::PLAYER_INFO_SYNC_S), playerId_);
      break;
    case ZQ_pb::ROLE_INFO_SYNC_S:
      records_->syncRoles(packet.as(ZQ_pb::ROLE_INFO_SYNC_S));
      break;
    case ZQ_pb::ITEM_INFO_SYNC_S:
      records_->syncItems(packet.as(ZQ_pb::ITEM_INFO_SYNC_S));
      break;
    case ZQ_pb::EQUIP_INFO_SYNC_S:
      // Pieces are added or replaced here; they leave through a consumption or clear.
      for (const EquipInfo& piece : packet.as(ZQ_pb::EQUIP_INFO_SYNC_S).equipinfos()) records_->equips.put(piece);
      break;
    case ZQ_pb::SKILL_INFO_SYNC_S:
      for (const SkillInfo& skill : packet.as(ZQ_pb::SKILL_INFO_SYNC_S).skillinfos()) records_->skills.put(skill);
      break;
    case ZQ_pb::PLAYER_AWARD_S:
      records_->takeBalances(packet.as(ZQ_pb::PLAYER_AWARD_S).rewards());
      break;
    case ZQ_pb::PLAYER_CONSUME_S:
      records_->consume(packet.as(ZQ_pb::PLAYER_CONSUME_S));
      break;
  }
}

// The list differs from the one in apply: the state sync and the sale are announced though apply
// stores nothing of them, and awards and consumptions change records without being listed.
bool ServerDateManager::isAnnounced(int opcode) {
  switch (opcode) {
    case ZQ_pb::PLAYER_INFO_SYNC_S:
    case ZQ_pb::ROLE_INFO_SYNC_S:
    case ZQ_pb::ITEM_INFO_SYNC_S:
    case ZQ_pb::EQUIP_INFO_SYNC_S:
    case ZQ_pb::SKILL_INFO_SYNC_S:
    case ZQ_pb::STATE_INFO_SYNC_S:
    case ZQ_pb::EQUIP_SELL_S:  // the bag redraws on it
      return true;
    default:
      return false;
  }
}

// Before the first sync and after clear this is a message without any values.
const PlayerInfo& ServerDateManager::getUserBasicInfoForScript() const { return records_->player; }

// Null until a role sync has brought the hero.
const RoleInfo* ServerDateManager::getUserRoleInfoForScript() const {
  return records_->hero ? &*records_->hero : nullptr;
}

int ServerDateManager::getRoleInfoTotalSize() const { return records_->mercenaries.size(); }

const RoleInfo* ServerDateManager::getRoleInfoByIndexForScript(int index) const {
  return records_->mercenaries.at(index);
}

// The hero isn't found here, even by the right id.
const RoleInfo* ServerDateManager::getRoleInfoByIdForScript(std::int64_t roleId) const {
  return records_->mercenaries.find(roleId);
}

int ServerDateManager::getItemInfoTotalSize() const { return records_->items.size(); }

// Items stand in the order in which they first came. Updates don't move them, but a removal shifts
// those behind it.
const ItemInfo* ServerDateManager::getItemInfoByIndexForScript(int index) const { return records_->items.at(index); }

const ItemInfo* ServerDateManager::getItemInfoByIdForScript(std::int64_t id) const { return records_->items.find(id); }

int ServerDateManager::getEquipInfoTotalSize() const { return records_->equips.size(); }

const EquipInfo* ServerDateManager::getEquipInfoByIndexForScript(int index) const { return records_->equips.at(index); }

// Null for an unknown id, such as that of a piece that was consumed.
const EquipInfo* ServerDateManager::getEquipInfoByIdForScript(std::int64_t id) const {
  return records_->equips.find(id);
}

int ServerDateManager::getSkillInfoTotalSize() const { return records_->skills.size(); }

const SkillInfo* ServerDateManager::getSkillInfoByIndexForScript(int index) const { return records_->skills.at(index); }

const SkillInfo* ServerDateManager::getSkillInfoByIdForScript(std::int64_t id) const {
  return records_->skills.find(id);
}
