/*
 * Holds copies of the player's records and answers the pages' questions from them. The sync calls
 * pull the player and hero records from the host, while the state and smelt records come in
 * through setters. syncRoleInfo also compares the new hero level with the cached one to notice a
 * level-up. The balance checks and hasEquipInRole sync before they answer; the plain getters
 * return what is already stored.
 */
#include "player/UserInfo.h"

#include <fmt/core.h>

#include "config/GameConfig.h"
#include "dialogs/DecisionPage.h"
#include "host/net/GamePrecedure.h"
#include "host/net/ServerDateManager.h"
#include "player/RedNotice.h"
#include "player/RoleRecord.h"
#include "player/ViewPlayerInfo.h"
#include "protobuf/EquipOpr.pb.h"
#include "protobuf/Player.pb.h"
#include "runtime/Game.h"
#include "skill/SkillManager.h"
#include "ui/GameUtil.h"

// Defined here so that the header can make do with forward declarations of the protobuf classes.
struct UserInfo::Records {
  Player_pb::PlayerInfo player;
  Player_pb::RoleInfo role;
  Player_pb::ZQPlayerStateSync state;
  EquipOpr_pb::ZQEquipSmeltInfoRet smelt;
};

UserInfo::UserInfo(Game& game)
    : game_(game), records_(std::make_unique<Records>()), serverId_(game.host().procedure().getServerID()) {}

// Defaulted here because unique_ptr needs the complete Records type to delete it.
UserInfo::~UserInfo() = default;

void UserInfo::sync() {
  syncPlayerInfo();
  syncRoleInfo();
  // skillSeenKey combines this id with the player id, so both are brought up to date together.
  serverId_ = game_.host().procedure().getServerID();
}

void UserInfo::syncPlayerInfo() { records_->player = game_.host().serverData().getUserBasicInfoForScript(); }

void UserInfo::syncRoleInfo() {
  // When the host has no hero, the old record stays and the checks below run on it.
  if (const auto* hero = game_.host().serverData().getUserRoleInfoForScript()) records_->role = *hero;
  // Both checks compare the new record with the level cached before it.
  game_.use<SkillManager>().checkNewSkill();
  // Must come before level_ is updated. Going from 9 to 10, it sees 9 against 10 and plays the
  // effect; the next sync sees 10 against 10 and stays quiet.
  checkLevelUp();
  level_ = static_cast<int>(roleInfo().level());
}

void UserInfo::checkLevelUp() {
  // A cached level of 0 means that no role sync has finished since the start or a reset. Loading a
  // level 30 hero for the first time is therefore not taken for a level-up.
  if (level_ == 0 || level_ >= roleInfo().level()) return;
  GameUtil::showLevelUpAni(game_);
  game_.use<SkillManager>().unlockSkillListener();
}

void UserInfo::reset() {
  records_->role.set_level(0);
  // Makes the next role sync count as a first load, so a different hero with a higher level does
  // not set off the level-up effect.
  level_ = 0;
  // Cleared first, or hiding the dot would mark the pending slot as seen.
  skillUnlock = {};
  PageManager::showRedNotice(game_, RedNotice::Skill, false);
  guideInfo = {};
}

const Player_pb::PlayerInfo& UserInfo::playerInfo() const { return records_->player; }
const Player_pb::RoleInfo& UserInfo::roleInfo() const { return records_->role; }
const Player_pb::ZQPlayerStateSync& UserInfo::stateInfo() const { return records_->state; }
const EquipOpr_pb::ZQEquipSmeltInfoRet& UserInfo::smeltInfo() const { return records_->smelt; }
Player_pb::PlayerInfo& UserInfo::mutablePlayerInfo() { return records_->player; }
Player_pb::ZQPlayerStateSync& UserInfo::mutableStateInfo() { return records_->state; }
EquipOpr_pb::ZQEquipSmeltInfoRet& UserInfo::mutableSmeltInfo() { return records_->smelt; }

void UserInfo::setStateInfo(const Player_pb::ZQPlayerStateSync& state) {
  records_->state = state;
  // An unfilled state record reads as map 0, just like a real one at the very start. This flag
  // tells the two apart for isNewbeeInFightBoss, and filling the record through mutableStateInfo
  // does not set it.
  hasState_ = true;
}

void UserInfo::setSmeltInfo(const EquipOpr_pb::ZQEquipSmeltInfoRet& smelt) { records_->smelt = smelt; }

int UserInfo::playerId() const { return playerInfo().playerid(); }
int UserInfo::gold() const { return playerInfo().gold(); }
std::int64_t UserInfo::coin() const { return playerInfo().coin(); }
int UserInfo::recharge() const { return playerInfo().recharge(); }
int UserInfo::vipLevel() const { return playerInfo().viplevel(); }
std::int64_t UserInfo::smeltValue() const { return playerInfo().smeltvalue(); }
std::int64_t UserInfo::honorValue() const { return playerInfo().honorvalue(); }
std::int64_t UserInfo::reputationValue() const { return playerInfo().reputationvalue(); }
std::string UserInfo::signature() const { return playerInfo().signature(); }
std::string UserInfo::getVipString() const { return fmt::format("VIP {}", vipLevel()); }
std::string UserInfo::getVipImage() const { return GameConfig::Image::Vip(vipLevel()); }

std::int64_t UserInfo::roleId() const { return roleInfo().roleid(); }
int UserInfo::roleItemId() const { return static_cast<int>(roleInfo().itemid()); }
int UserInfo::prof() const { return static_cast<int>(roleInfo().prof()); }
std::string UserInfo::name() const { return roleInfo().name(); }
std::int64_t UserInfo::exp() const { return roleInfo().exp(); }
std::int64_t UserInfo::fight() const { return roleInfo().fight(); }
int UserInfo::getRoleAttrById(int attrId) const { return RoleRecord::attribute(roleInfo(), attrId); }
std::string UserInfo::getDamageString() const { return RoleRecord::damageString(roleInfo()); }
std::string UserInfo::getProfessionName() const { return RoleRecord::professionName(game_, roleInfo()); }

std::optional<Player_pb::RoleEquip> UserInfo::getEquipByPart(int part) const {
  return RoleRecord::equipAt(roleInfo(), part);
}

int UserInfo::getAllEnhancedLevel(bool isViewingOther) const {
  // Another player's record is taken as ViewPlayerInfo last stored it; nothing is requested here.
  return RoleRecord::allEnhancedLevel(isViewingOther ? game_.use<ViewPlayerInfo>().getRoleInfo() : roleInfo());
}

bool UserInfo::isCoinEnough(std::int64_t need) {
  // Refreshes the copy first, so the answer does not rest on a balance from before the last
  // purchase. An exact match is enough: 100 coins cover a need of 100.
  syncPlayerInfo();
  if (coin() >= need) return true;
  PageManager::notifyLackCoin(game_);
  return false;
}

bool UserInfo::isGoldEnough(std::int64_t need) {
  syncPlayerInfo();
  // The int balance is widened to 64 bits for this comparison, so a need beyond the int range
  // simply falls short.
  if (gold() >= need) return true;
  PageManager::notifyLackGold(game_);
  return false;
}

bool UserInfo::hasEquipInRole() {
  // Reads the hero anew, with all that a role sync sets off, including a possible level-up effect.
  syncRoleInfo();
  if (roleInfo().equips_size() > 0) {
    guideInfo.Equip = false;
    return true;
  }
  // With nothing worn while the equip hint is due, the next hint is raised as well. It is not
  // lowered here once something is worn.
  if (guideInfo.Equip) guideInfo.Help = true;
  return false;
}

bool UserInfo::hasPassNewBeeFightBoss() const { return stateInfo().passmapid() == 1 && NewBeeFightBossDone; }

bool UserInfo::isNewbeeInFightBoss() {
  // Called on its own line so that its sync and its changes to guideInfo happen each time, even
  // when the state record already makes the answer false.
  const bool dressed = hasEquipInRole();
  return hasState_ && stateInfo().passmapid() == 0 && dressed;
}

bool UserInfo::isNewbeeInFastFight() const {
  // Covers map 1 before any purchase. With one purchase on map 1, or from map 2 on, hasFastFight
  // is true instead; on map 0 both are false.
  return stateInfo().passmapid() == 1 && stateInfo().fastfightbuytimes() == 0;
}

bool UserInfo::hasFastFight() const {
  return stateInfo().passmapid() > 1 || (stateInfo().passmapid() == 1 && stateInfo().fastfightbuytimes() > 0);
}

std::string UserInfo::skillSeenKey(int unlockLevel) const {
  // Server 3, player 1200 and level 15 give "Skill_3_1200_15". The storage flags are written under
  // this text, so changing the format would make slots already seen count as new.
  return fmt::format("Skill_{}_{}_{}", serverId_, playerId(), unlockLevel);
}
