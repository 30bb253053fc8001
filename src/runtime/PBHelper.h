// Single entries of the lists in decoded records.
#pragma once

#include <map>

#include "protobuf/Attribute.pb.h"
#include "protobuf/Equip.pb.h"
#include "protobuf/Player.pb.h"

namespace PBHelper {

template <class Entry>
using List = google::protobuf::RepeatedPtrField<Entry>;

// The first value of that attribute; 0 without one.
int getAttrById(const List<Attribute_pb::Attr>& attributes, int attrId);
// The first piece worn in that part; null without one.
const Player_pb::RoleEquip* getRoleEquipByPart(const List<Player_pb::RoleEquip>& equips, int64_t part);
// The punched sockets by position: 0 for an empty one, else the gem's item id.
std::map<int, int> getGemInfo(const List<Equip_pb::GemInfo>& sockets);

}  // namespace PBHelper
