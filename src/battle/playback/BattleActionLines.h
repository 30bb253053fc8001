// What the log says of one action, in the idle fight and in a replay alike.
#pragma once

#include <cstdint>
#include <string>

#include "battle/playback/BattleFighters.h"

class BattleLines;
class Game;

void AddActionIntoBattleLog(BattleLines& log, const BattleFighters& fighters, const BattleAction& action);

// The id itself for a skill without a name.
std::string getSkillNameByIndexId(Game& game, std::int64_t skillId);
