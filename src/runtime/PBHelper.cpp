/*
 * Linear searches in repeated protobuf fields, where the first match wins, and a map built from
 * one, where the last entry for a position wins.
 */
#include "runtime/PBHelper.h"

namespace PBHelper {

int getAttrById(const List<Attribute_pb::Attr>& attributes, int attrId) {
  for (const auto& attribute : attributes) {
    if (attribute.attrid() == attrId) return attribute.attrvalue();
  }
  return 0;
}

// The pointer leads into the list itself, so it must not outlive the list or a change to it.
const Player_pb::RoleEquip* getRoleEquipByPart(const List<Player_pb::RoleEquip>& equips, int64_t part) {
  for (const auto& equip : equips) {
    if (equip.part() == part) return &equip;
  }
  return nullptr;
}

std::map<int, int> getGemInfo(const List<Equip_pb::GemInfo>& sockets) {
  std::map<int, int> gems;
  for (const auto& socket : sockets) {
    // An unset or negative id leaves the position out of the map, while 0 is kept.
    if (socket.has_gemitemid() && socket.gemitemid() >= 0) gems[socket.pos()] = socket.gemitemid();
  }
  return gems;
}

}  // namespace PBHelper
