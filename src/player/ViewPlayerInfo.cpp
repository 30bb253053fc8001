/*
 * Keeps the snapshot of one other player together with three flags about the relation to them.
 * getInfo merely sends a request, so the getters go on describing the previous player until
 * setInfo or setCSInfo replaces the snapshot. The figures are worked out by RoleRecord, as they
 * are for the player's own hero.
 */
#include "player/ViewPlayerInfo.h"

#include "player/RoleRecord.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/Common.h"
#include "runtime/Send.h"

void ViewPlayerInfo::getInfo(std::int64_t playerId) {
  Snapshot_pb::ZQSeeOtherPlayerInfo request;
  request.set_playerid(playerId);
  common::sendPacket(game_, ZQ_pb::SEE_OTHER_PLAYER_INFO_C, request, Wait::no);
}

void ViewPlayerInfo::setInfo(const Snapshot_pb::ZQSeeOtherPlayerInfoRet& reply) {
  snapshot_ = reply.playerinfo();
  isFriend_ = reply.isfriend();
  isShield_ = reply.isshield();
  isSendAllow_ = reply.issendallow();
}

void ViewPlayerInfo::setCSInfo(const Snapshot_pb::PlayerSnapshotInfo& snapshot) {
  snapshot_ = snapshot;
  // A bare snapshot comes without these flags, so they are cleared rather than carried over from
  // the player viewed before.
  isFriend_ = isShield_ = isSendAllow_ = false;
}

int ViewPlayerInfo::getRoleAttrById(int attrId) const { return RoleRecord::attribute(getRoleInfo(), attrId); }

std::string ViewPlayerInfo::getDamageString() const { return RoleRecord::damageString(getRoleInfo()); }

std::string ViewPlayerInfo::getProfessionName() const { return RoleRecord::professionName(game_, getRoleInfo()); }

std::optional<Player_pb::RoleEquip> ViewPlayerInfo::getRoleEquipByPart(int part) const {
  return RoleRecord::equipAt(getRoleInfo(), part);
}

// Searches the snapshot's pieces one by one and returns a copy, which outlives the next snapshot.
// An id that is not among them gives nothing.
std::optional<Equip_pb::EquipInfo> ViewPlayerInfo::getEquipById(std::int64_t equipId) const {
  for (const auto& piece : snapshot_.equipinfo()) {
    if (piece.id() == equipId) return piece;
  }
  return std::nullopt;
}

std::string ViewPlayerInfo::isFriendLabelStr() const {
  // The label names what a press would do, not the present state: a friend gets the delete text.
  return common::getLanguageString(game_, isFriend_ ? "@DeleteFriend" : "@AddFriend");
}

std::string ViewPlayerInfo::isShieldLabelStr() const {
  return common::getLanguageString(game_, isShield_ ? "@UnshieldMsg" : "@ShieldMsg");
}

std::string ViewPlayerInfo::isSendAllowLabelStr() const {
  // Here the text follows the flag directly, and after setCSInfo it is the disabled one.
  return common::getLanguageString(game_, isSendAllow_ ? "@PrivateChat" : "@DisablePrivateChat");
}
