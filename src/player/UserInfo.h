// The player's own data as every page reads it: `game.use<UserInfo>()`.
//
// The player and hero records are copies pulled from the host's data store by the sync calls; the state record is
// pushed. The everyday figures have getters here. For any other field include "protobuf/Player.pb.h" and read the
// record: `user.stateInfo().passmapid()`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class Game;
namespace Player_pb {
class PlayerInfo;
class RoleEquip;
class RoleInfo;
class ZQPlayerStateSync;
}  // namespace Player_pb
namespace EquipOpr_pb {
class ZQEquipSmeltInfoRet;
}

class UserInfo {
 public:
  struct SkillUnlock {
    int level = 0;        // the highest slot-opening level announced so far
    bool hasNew = false;  // the player has not seen that slot yet
  };

  struct GuideInfo {
    bool Gift = false;   // the starter gift is still to be fetched
    bool Equip = false;  // the hint to wear equipment is due
    bool Help = false;   // the main screen's next hint is due
  };

  explicit UserInfo(Game& game);
  ~UserInfo();

  // Syncing. A role sync also announces a new skill slot and plays the level-up effect.
  void sync();
  void syncPlayerInfo();
  void syncRoleInfo();
  void syncStateInfo() {}  // the state record only ever comes by push
  void checkLevelUp();
  void reset();

  // The records. A sync or a push overwrites them, so keep values, not references to their parts.
  const Player_pb::PlayerInfo& playerInfo() const;
  const Player_pb::RoleInfo& roleInfo() const;
  const Player_pb::ZQPlayerStateSync& stateInfo() const;
  const EquipOpr_pb::ZQEquipSmeltInfoRet& smeltInfo() const;
  void setStateInfo(const Player_pb::ZQPlayerStateSync& state);
  void setSmeltInfo(const EquipOpr_pb::ZQEquipSmeltInfoRet& smelt);
  // For replies that patch single fields.
  Player_pb::PlayerInfo& mutablePlayerInfo();
  Player_pb::ZQPlayerStateSync& mutableStateInfo();
  EquipOpr_pb::ZQEquipSmeltInfoRet& mutableSmeltInfo();

  // The player.
  int serverId() const { return serverId_; }
  int playerId() const;
  int gold() const;  // diamonds
  std::int64_t coin() const;
  int recharge() const;
  int vipLevel() const;
  std::int64_t smeltValue() const;
  std::int64_t honorValue() const;
  std::int64_t reputationValue() const;
  std::string signature() const;
  std::string getVipString() const;
  std::string getVipImage() const;

  // The hero.
  std::int64_t roleId() const;
  int roleItemId() const;  // the row of role.txt
  int prof() const;
  std::string name() const;
  std::int64_t exp() const;
  std::int64_t fight() const;
  // The level at the last finished role sync, 0 before the first. Only inside a sync does it lag behind the record.
  int level() const { return level_; }
  int getRoleAttrById(int attrId) const;
  std::string getDamageString() const;
  std::string getProfessionName() const;
  std::optional<Player_pb::RoleEquip> getEquipByPart(int part) const;
  // The lowest enhancement of a fully dressed hero, else 0.
  int getAllEnhancedLevel(bool isViewingOther = false) const;

  // These re-read the balance and, when it falls short, offer the player a way to get more.
  bool isCoinEnough(std::int64_t need);
  bool isGoldEnough(std::int64_t need);

  // The newbie guide. What depends on the state record is false until the first one arrives.
  bool hasEquipInRole();  // syncs the hero and moves `guideInfo` on
  bool hasPassGiftEquip() const { return !guideInfo.Gift && !guideInfo.Equip; }
  bool hasPassNewBeeFightBoss() const;
  bool isNewbeeInFightBoss();
  bool isNewbeeInFastFight() const;
  bool hasFastFight() const;

  // The key/value storage flag that says the player has seen the skill slot opened at `unlockLevel`.
  std::string skillSeenKey(int unlockLevel) const;

  SkillUnlock skillUnlock;
  GuideInfo guideInfo;
  bool NewBeeFightBossDone = false;  // set by the stage map's first boss challenge, cleared with the battle page

 private:
  struct Records;

  Game& game_;
  std::unique_ptr<Records> records_;
  int serverId_ = 0;
  int level_ = 0;
  bool hasState_ = false;
};
