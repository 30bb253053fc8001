// Values that the host keeps by name: the blackboard's variables, and settings that hold a colour.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/scene/Geometry.h"
#include "runtime/Text.h"

class Game;

namespace common {

// Adds the key if the blackboard lacks it.
void setBlackBoardVariable(Game& game, std::string_view key, const Text& value);
std::optional<std::string> getBlackBoardVariable(Game& game, std::string_view key);

Color getColorFromSetting(Game& game, std::string_view name);

}  // namespace common
