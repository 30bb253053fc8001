/*
 * Checks hero names and suggests new ones. draw seeds a generator from the server time and joins
 * two parts from the random name table, choosing the columns by the role's sex.
 */
#include "player/RoleName.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "config/RoleTables.h"
#include "host/services/Clock.h"
#include "host/services/GameMaths.h"
#include "host/services/Random.h"
#include "host/services/RestrictedWord.h"
#include "runtime/Common.h"
#include "runtime/Game.h"

namespace {

// The time's last six digits in reverse, so that neighbouring seconds lie far apart.
uint64_t seedOf(int64_t time) {
  // For example, 1700000123 reversed is 3210000071 and gives the seed 321000, while one second
  // later the seed is 421000.
  std::string digits = std::to_string(time);
  std::ranges::reverse(digits);
  return static_cast<uint64_t>(common::stringToInt(digits.substr(0, 6)).value_or(0));
}

}  // namespace

namespace RoleName {

bool isAllowed(Game& game, std::string_view name) {
  return !name.empty() && !GameMaths::isStringHasUTF8mb4(name) && game.host().restrictedWords().isStringOK(name);
}

bool isTooLong(std::string_view name) {
  return GameMaths::calculateStringCharacters(name) > GameConfig::WordSizeLimit::RoleNameLimit;
}

std::string draw(Game& game, int roleItemId) {
  const auto& names = ConfigManager::getRandomNameCfg(game);
  Random random(seedOf(game.host().clock().serverTime()));
  const auto part = [&](std::string RandomNameRow::*column) {
    // The drawn number serves as a row id, so the ids should run from 1 without gaps; a missing
    // one gives an empty part.
    const RandomNameRow* row = names.find(random.between(1, names.size()));
    return row ? row->*column : "";
  };
  const bool isMale = common::checkPlayerSexByItemId(roleItemId);
  // Drawn in its own statement because the operands of + may be evaluated in either order, and the
  // same seed must give the same name.
  const std::string first = part(isMale ? &RandomNameRow::mTitle : &RandomNameRow::fTitle);
  return first + part(isMale ? &RandomNameRow::mName : &RandomNameRow::fName);
}

}  // namespace RoleName
