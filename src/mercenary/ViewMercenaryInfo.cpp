/*
 * Keeps the last reply about another player's mercenary and answers from it. getInfo only sends
 * the request; setInfo stores the reply, and before the first one or after clearInfo the getters
 * read an empty snapshot. RoleRecord interprets the role itself, while halos and piece details are
 * searched in the lists beside it.
 */
#include "mercenary/ViewMercenaryInfo.h"

#include <algorithm>

#include "player/RoleRecord.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/Send.h"

void ViewMercenaryInfo::getInfo(int64_t playerId, int64_t mercenaryId) {
  Snapshot_pb::ZQSeeMercenaryInfo request;
  request.set_playerid(playerId);
  request.set_mercenaryid(mercenaryId);
  common::sendPacket(game_, ZQ_pb::SEE_MERCENARY_INFO_C, request, Wait::no);
}

bool ViewMercenaryInfo::checkRingActive(int64_t itemId) const {
  return std::ranges::any_of(snapshot_.ringinfos(), [itemId](const auto& halo) { return halo.itemid() == itemId; });
}

int ViewMercenaryInfo::getRoleAttrById(int attrId) const { return RoleRecord::attribute(getRoleInfo(), attrId); }

std::string ViewMercenaryInfo::getDamageString() const { return RoleRecord::damageString(getRoleInfo()); }

std::string ViewMercenaryInfo::getProfessionName() const { return RoleRecord::professionName(game_, getRoleInfo()); }

std::optional<Player_pb::RoleEquip> ViewMercenaryInfo::getRoleEquipByPart(int part) const {
  return RoleRecord::equipAt(getRoleInfo(), part);
}

// The role record names only the id worn on a part; its details are found here. The result is a
// copy, so it outlasts clearInfo.
std::optional<Equip_pb::EquipInfo> ViewMercenaryInfo::getEquipById(int64_t equipId) const {
  const auto piece = std::ranges::find(snapshot_.equipinfo(), equipId, &Equip_pb::EquipInfo::id);
  return piece == snapshot_.equipinfo().end() ? std::nullopt : std::optional(*piece);
}
