// The server data store: the player's own records, kept in step with the server's syncs.
// What it hands out is good until the next packet, so keep ids or copies. Indexes count from 0; a miss is null.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace google::protobuf {
class Message;
}
namespace Equip_pb {
class EquipInfo;
}
namespace Item_pb {
class ItemInfo;
}
namespace Player_pb {
class PlayerInfo;
class RoleInfo;
}  // namespace Player_pb
namespace Skill_pb {
class SkillInfo;
}

class ServerDateManager {
 public:
  ServerDateManager();
  ~ServerDateManager();

  // An empty record before the first player sync.
  const Player_pb::PlayerInfo& getUserBasicInfoForScript() const;
  // The hero; null before its sync.
  const Player_pb::RoleInfo* getUserRoleInfoForScript() const;

  // The mercenaries, by ascending item id. The hero isn't among them.
  int getRoleInfoTotalSize() const;
  const Player_pb::RoleInfo* getRoleInfoByIndexForScript(int index) const;
  const Player_pb::RoleInfo* getRoleInfoByIdForScript(std::int64_t roleId) const;

  // Bag entries, pieces and skills are in the order of their first arrival.
  int getItemInfoTotalSize() const;
  const Item_pb::ItemInfo* getItemInfoByIndexForScript(int index) const;
  const Item_pb::ItemInfo* getItemInfoByIdForScript(std::int64_t id) const;

  int getEquipInfoTotalSize() const;
  const Equip_pb::EquipInfo* getEquipInfoByIndexForScript(int index) const;
  const Equip_pb::EquipInfo* getEquipInfoByIdForScript(std::int64_t id) const;

  int getSkillInfoTotalSize() const;
  const Skill_pb::SkillInfo* getSkillInfoByIndexForScript(int index) const;
  const Skill_pb::SkillInfo* getSkillInfoByIdForScript(std::int64_t id) const;

  // Takes what a packet says about these records. `body` is of the opcode's type.
  void apply(int opcode, const google::protobuf::Message& body);
  // Whether packets of the opcode are followed by MSG_SEVERINFO_UPDATE.
  static bool isAnnounced(int opcode);

  void clear();
  // From then on a player sync gives only that player's record; without one, whichever it carries.
  void setPlayerId(std::optional<int> playerId) { playerId_ = playerId; }

 private:
  struct Records;

  std::unique_ptr<Records> records_;
  std::optional<int> playerId_;
};
