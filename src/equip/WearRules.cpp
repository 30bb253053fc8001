/*
 * Answers the questions that turn on the hero's level, which is read from the role record at each
 * call and never stored here. The wearing checks compare that level with the equipment's own level
 * less a configured allowance. The rating conversion uses it to pick the battle parameter row
 * whose column weighs against the rating.
 */
#include "equip/WearRules.h"

#include <fmt/format.h>

#include "config/EquipManager.h"
#include "config/GameConfig.h"
#include "player/UserInfo.h"
#include "protobuf/Const_pb.h"
#include "protobuf/Player.pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"

namespace EquipManager {
namespace {

// Pairs an attribute id with the row column that its rating is weighed against. An id without an
// entry here gets an empty text from `getBattleAttrEffect`.
constexpr std::pair<int, double BattleParamRow::*> kRatingColumns[] = {
    {Const_pb::ARMOR, &BattleParamRow::Attr_105},
    {Const_pb::PHYDEF, &BattleParamRow::Attr_106},
    {Const_pb::MAGDEF, &BattleParamRow::Attr_107},
    {Const_pb::CRITICAL, &BattleParamRow::Attr_108},
    {Const_pb::HIT, &BattleParamRow::Attr_109},
    {Const_pb::DODGE, &BattleParamRow::Attr_110},
    {Const_pb::RESILIENCE, &BattleParamRow::Attr_111},
    {Const_pb::BUFF_AVOID_ARMOR, &BattleParamRow::Attr_1007},
    {Const_pb::BUFF_PHYDEF_PENETRATE, &BattleParamRow::Attr_2103},
    {Const_pb::BUFF_MAGDEF_PENETRATE, &BattleParamRow::Attr_2104},
};

int heroLevel(Game& game) {
  // A record without a level yet counts as level 1.
  const Player_pb::RoleInfo& hero = game.use<UserInfo>().roleInfo();
  return hero.has_level() ? static_cast<int>(hero.level()) : 1;
}

}  // namespace

bool isDressableWithLevel(Game& game, int equipId) {
  // With an allowance of 10, a level 40 piece can be worn from hero level 30 on.
  return getLevelById(game, equipId) - GameConfig::LevelLimit::EquipDress <= heroLevel(game);
}

bool isDressable(Game& game, int equipId, int professionId) {
  return isDressableWithLevel(game, equipId) && isDressableWithProfession(game, equipId, professionId);
}

// The share is value / (value + column), so it grows ever more slowly and stays below 100 for
// positive numbers: 50 against a column of 150 gives 5000 / 200, shown as "25.0". Zero answers
// before the lookup, so it gives "0.0" even for an id outside the table or a level without a row;
// other values give "" in those two cases.
std::string getBattleAttrEffect(Game& game, int attrId, int value) {
  if (value == 0) return "0.0";
  const BattleParamRow* row = ConfigManager::getBattleParamCfg(game).lookup(heroLevel(game));
  for (const auto& [id, column] : kRatingColumns) {
    if (row && id == attrId) return fmt::format("{:.1f}", common::ratio(100.0 * value, value + row->*column));
  }
  return "";
}

}  // namespace EquipManager
