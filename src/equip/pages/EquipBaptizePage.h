// Rolls a piece's attributes anew: for coins, or for diamonds with some of them locked.
#pragma once

#include "equip/UserEquip.h"

class Game;

void EquipBaptizePage_setEquipId(Game& game, PieceId id);
