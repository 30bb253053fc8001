// Raises a piece's enhance level for essences and coins.
#pragma once

#include "equip/UserEquip.h"

class Game;

void EquipEnhancePage_setEquipId(Game& game, PieceId id);
