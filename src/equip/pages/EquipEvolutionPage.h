// Turns a suit piece into its next step.
#pragma once

#include "equip/UserEquip.h"

class Game;

void EquipEvolutionPage_setItemId(Game& game, PieceId id);
