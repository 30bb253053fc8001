// Feeds godly pieces and experience stones to a godly piece.
#pragma once

#include "equip/UserEquip.h"

class Game;

void EquipSwallowPage_setEquipId(Game& game, PieceId id);
