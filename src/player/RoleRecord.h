// What can be read off any role's record: the hero's, a mercenary's or another player's.
#pragma once

#include <optional>
#include <string>

#include "protobuf/Player.pb.h"

class Game;

namespace RoleRecord {

// 0 for an attribute that the role lacks.
int attribute(const Player_pb::RoleInfo& role, int attrId);
// "120-180".
std::string damageString(const Player_pb::RoleInfo& role);
std::string professionName(Game& game, const Player_pb::RoleInfo& role);
std::optional<Player_pb::RoleEquip> equipAt(const Player_pb::RoleInfo& role, int part);
// The lowest enhancement of a fully dressed role, else 0.
int allEnhancedLevel(const Player_pb::RoleInfo& role);

}  // namespace RoleRecord
