// The other player whose profile is being looked at, and how we stand with them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protobuf/Snapshot.pb.h"

class Game;

class ViewPlayerInfo {
 public:
  explicit ViewPlayerInfo(Game& game) : game_(game) {}

  // Asks the server; the reply fills this store and opens the profile page.
  void getInfo(std::int64_t playerId);
  void setInfo(const Snapshot_pb::ZQSeeOtherPlayerInfoRet& reply);
  // A player of another server, with whom there are no relations.
  void setCSInfo(const Snapshot_pb::PlayerSnapshotInfo& snapshot);
  void clearInfo() { snapshot_.Clear(); }

  const Snapshot_pb::PlayerSnapshotInfo& snapshot() const { return snapshot_; }
  const Player_pb::RoleInfo& getRoleInfo() const { return snapshot_.mainroleinfo(); }
  const Player_pb::PlayerInfo& getPlayerInfo() const { return snapshot_.playerinfo(); }
  const PlayerTitle_pb::TitleInfo& getTittleInfo() const { return snapshot_.titleinfo(); }
  int getRoleAttrById(int attrId) const;
  std::string getDamageString() const;
  std::string getProfessionName() const;
  std::optional<Player_pb::RoleEquip> getRoleEquipByPart(int part) const;
  std::optional<Equip_pb::EquipInfo> getEquipById(std::int64_t equipId) const;

  bool isFriend() const { return isFriend_; }
  bool isShield() const { return isShield_; }
  bool isSendAllow() const { return isSendAllow_; }
  void setIsFriend(bool value) { isFriend_ = value; }
  void setIsShield(bool value) { isShield_ = value; }
  void setIsSendAllow(bool value) { isSendAllow_ = value; }

  // The captions of the profile page's buttons.
  std::string isFriendLabelStr() const;
  std::string isShieldLabelStr() const;
  std::string isSendAllowLabelStr() const;

 private:
  Game& game_;
  Snapshot_pb::PlayerSnapshotInfo snapshot_;
  bool isFriend_ = false;
  bool isShield_ = false;
  bool isSendAllow_ = false;
};
