// Lookups in the catalogue of heroes and mercenaries. `roleItemId` is a row of role.txt; an unknown one gives "".
#pragma once

#include <string>

#include "config/RoleTables.h"

namespace RoleManager {

// Any column: `getAttrById(game, id, &RoleRow::proIcon)`.
template <class Column>
Column getAttrById(Game& game, int roleItemId, Column RoleRow::*column) {
  const RoleRow* row = ConfigManager::getRoleCfg(game).find(roleItemId);
  return row ? row->*column : Column{};
}

std::string getOccupationById(Game& game, int roleItemId);  // the role's name
std::string getIconById(Game& game, int roleItemId);
std::string getPosterById(Game& game, int roleItemId);
std::string getOccupationIconById(Game& game, int roleItemId);

}  // namespace RoleManager
