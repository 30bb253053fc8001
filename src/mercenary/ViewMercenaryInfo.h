// The other player's mercenary that is being looked at: `game.use<ViewMercenaryInfo>()`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protobuf/Snapshot.pb.h"

class Game;

class ViewMercenaryInfo {
 public:
  explicit ViewMercenaryInfo(Game& game) : game_(game) {}

  // Asks the server; the reply fills this store and opens the page.
  void getInfo(int64_t playerId, int64_t mercenaryId);
  void setInfo(const Snapshot_pb::ZQSeeMercenaryInfoRet& reply) { snapshot_ = reply; }
  void clearInfo() { snapshot_.Clear(); }

  const Player_pb::RoleInfo& getRoleInfo() const { return snapshot_.mercenaryinfo(); }
  bool checkRingActive(int64_t itemId) const;
  int getRoleAttrById(int attrId) const;
  std::string getDamageString() const;
  int64_t getStarLevel() const { return getRoleInfo().starlevel(); }
  std::string getProfessionName() const;
  std::optional<Player_pb::RoleEquip> getRoleEquipByPart(int part) const;
  std::optional<Equip_pb::EquipInfo> getEquipById(int64_t equipId) const;

 private:
  Game& game_;
  Snapshot_pb::ZQSeeMercenaryInfoRet snapshot_;
};
