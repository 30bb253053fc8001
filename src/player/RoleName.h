// The rules of a hero's name, at creation and at a rename.
#pragma once

#include <string>
#include <string_view>

class Game;

namespace RoleName {

// Not empty, and without a four-byte character or a restricted word.
bool isAllowed(Game& game, std::string_view name);
bool isTooLong(std::string_view name);

// A suggestion for a hero of that role; empty when there are no names to draw from. It changes once a second.
std::string draw(Game& game, int roleItemId);

}  // namespace RoleName
