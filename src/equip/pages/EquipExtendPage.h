// Passes a piece's godly attributes on to a plain piece of the same part.
#pragma once

#include "equip/UserEquip.h"

class Game;

void EquipExtendPage_setEquipId(Game& game, PieceId id);
