// The questions to the equipment catalogue whose answer depends on the hero's level.
#pragma once

#include <string>

class Game;

namespace EquipManager {

// Mercenaries go by the hero's level too.
bool isDressableWithLevel(Game& game, int equipId);
bool isDressable(Game& game, int equipId, int professionId);
// The percentage that a rating gives, with one decimal and no sign.
std::string getBattleAttrEffect(Game& game, int attrId, int value);

}  // namespace EquipManager
