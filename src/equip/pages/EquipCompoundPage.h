// Fuses two pieces with one godly attribute each into one with both.
#pragma once

#include "equip/UserEquip.h"

class Game;

void EquipCompoundPage_setEquipId(Game& game, PieceId id);
