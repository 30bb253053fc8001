/*
 * Answers text lookups in the role table, mostly by passing a column pointer to getAttrById, which
 * returns an empty value for an unknown row.
 */
#include "player/RoleManager.h"

#include "config/GameConfig.h"

namespace RoleManager {

std::string getOccupationById(Game& game, int roleItemId) { return getAttrById(game, roleItemId, &RoleRow::name); }

std::string getIconById(Game& game, int roleItemId) { return getAttrById(game, roleItemId, &RoleRow::icon); }

std::string getPosterById(Game& game, int roleItemId) { return getAttrById(game, roleItemId, &RoleRow::poster); }

std::string getOccupationIconById(Game& game, int roleItemId) {
  const RoleRow* row = ConfigManager::getRoleCfg(game).find(roleItemId);
  if (!row) return "";
  // A row with profession 0 gets the icon of the default profession.
  return GameConfig::ProfessionIcon(row->profession != 0 ? row->profession : GameConfig::Default::ProfessionId);
}

}  // namespace RoleManager
