/*
 * Derives display values from a role record that the caller passes in. It keeps no state, which
 * lets UserInfo and ViewPlayerInfo share the same rules for the hero and for a viewed player.
 */
#include "player/RoleRecord.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/GameConfig.h"
#include "protobuf/Const_pb.h"
#include "runtime/Common.h"
#include "runtime/PBHelper.h"

namespace RoleRecord {

int attribute(const Player_pb::RoleInfo& role, int attrId) {
  return PBHelper::getAttrById(role.attribute().attribute(), attrId);
}

std::string damageString(const Player_pb::RoleInfo& role) {
  return fmt::format("{}-{}", attribute(role, Const_pb::MINDMG), attribute(role, Const_pb::MAXDMG));
}

std::string professionName(Game& game, const Player_pb::RoleInfo& role) {
  if (role.prof() == 0) return "";
  return common::getLanguageString(game, numbered("@ProfessionName_", role.prof()));
}

// Returns a copy, so the result stays valid after the record is overwritten.
std::optional<Player_pb::RoleEquip> equipAt(const Player_pb::RoleInfo& role, int part) {
  const Player_pb::RoleEquip* worn = PBHelper::getRoleEquipByPart(role.equips(), part);
  return worn ? std::optional(*worn) : std::nullopt;
}

// With every part worn and strengths of 7 and more, the result is 7; with one piece too few it is
// 0. Values are kept between 0 and kCeiling, so a role with nothing below 1200 still gives 1000.
int allEnhancedLevel(const Player_pb::RoleInfo& role) {
  constexpr std::int64_t kCeiling = 1000;
  if (role.equips_size() < GameConfig::Count::PartTotal) return 0;
  std::int64_t lowest = kCeiling;
  for (const auto& worn : role.equips()) lowest = std::min(lowest, worn.strength());
  return static_cast<int>(std::max<std::int64_t>(lowest, 0));
}

}  // namespace RoleRecord
