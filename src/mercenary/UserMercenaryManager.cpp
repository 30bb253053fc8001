/*
 * Answers questions about the player's mercenaries from the host's store, with nothing cached here
 * that could go stale. Lookups by id fall back to an empty record, so reading a field for an
 * unknown id gives its default value. The helpers pass pointers and references around, while the
 * public functions hand out copies.
 */
#include "mercenary/UserMercenaryManager.h"

#include "host/Log.h"
#include "host/net/ServerDateManager.h"
#include "player/RoleManager.h"
#include "player/RoleRecord.h"
#include "protobuf/Const_pb.h"
#include "runtime/Game.h"

namespace {

using Player_pb::RoleInfo;

std::vector<const RoleInfo*> heldRecords(Game& game) {
  const ServerDateManager& store = game.host().serverData();
  std::vector<const RoleInfo*> records;
  for (int index = 0; index < store.getRoleInfoTotalSize(); ++index) {
    records.push_back(store.getRoleInfoByIndexForScript(index));
  }
  return records;
}

// The default instance lives as long as the program, so the reference stays valid; one to a local
// empty record would dangle.
const RoleInfo& heldOrEmpty(Game& game, std::int64_t roleId) {
  const RoleInfo* record = game.host().serverData().getRoleInfoByIdForScript(roleId);
  return record ? *record : RoleInfo::default_instance();
}

// Goes through the pieces of each mercenary and stops at the first match; null means that none
// wears it.
const RoleInfo* wearerOf(Game& game, std::int64_t equipId) {
  for (const RoleInfo* mercenary : heldRecords(game)) {
    for (const auto& worn : mercenary->equips()) {
      if (worn.equipid() == equipId) return mercenary;
    }
  }
  return nullptr;
}

}  // namespace

namespace UserMercenaryManager {

int getMercenaryCount(Game& game) { return game.host().serverData().getRoleInfoTotalSize(); }

std::optional<RoleInfo> getUserMercenaryByIndex(Game& game, int index) {
  if (const RoleInfo* record = game.host().serverData().getRoleInfoByIndexForScript(index)) return *record;
  logWarning("ERROR in synAndGetRoleInfoByIndex");
  return std::nullopt;
}

RoleInfo getUserMercenaryById(Game& game, std::int64_t roleId) { return heldOrEmpty(game, roleId); }

int getFightMercenaryIndex(Game& game) {
  const auto records = heldRecords(game);
  // Going down from the end meets the last fighter first. With three mercenaries of which the
  // first and third fight, the result is 3; take 1 off before using it with
  // getUserMercenaryByIndex. The fallback of 1 also comes back when there are no mercenaries at
  // all.
  for (std::size_t place = records.size(); place > 0; --place) {
    if (records[place - 1]->status() == Const_pb::FIGHTING) return static_cast<int>(place);
  }
  return 1;
}

bool isEquipDressed(Game& game, std::int64_t equipId) { return wearerOf(game, equipId) != nullptr; }

std::string getEquipDressedBy(Game& game, std::int64_t equipId) {
  const RoleInfo* wearer = wearerOf(game, equipId);
  return wearer ? RoleManager::getOccupationById(game, static_cast<int>(wearer->itemid())) : "";
}

std::optional<Player_pb::RoleEquip> getEquipByPart(Game& game, std::int64_t roleId, int part) {
  return RoleRecord::equipAt(heldOrEmpty(game, roleId), part);
}

// The profession belongs to the whole mercenary, so the part changes nothing.
int getProfessioinIdByPart(Game& game, std::int64_t roleId, int /*part*/) {
  return static_cast<int>(heldOrEmpty(game, roleId).prof());
}

std::map<int, MercenaryStarRow> getUpStepTableByRoleId(Game& game, int roleItemId) {
  const auto& table = ConfigManager::getMercenaryUpStepTable(game);
  std::map<int, MercenaryStarRow> byStar;
  // The ids must run from 1 without gaps, because the walk ends at the first one missing. If two
  // rows of a kind share a star level, the one with the higher id stays.
  for (int id = 1; const MercenaryStarRow* row = table.find(id); ++id) {
    if (row->roleId == roleItemId) byStar[row->stepLevel] = *row;
  }
  return byStar;
}

}  // namespace UserMercenaryManager
