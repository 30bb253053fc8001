// The player's gems, one of which a tap sets into a socket.
#pragma once

#include <vector>

#include "equip/UserEquip.h"

class Game;

// Call it before each push of "GemSelectPage". `pos` counts from 1; `gemQuality` are those of the piece's gems.
void GemSelectPage_setEquipIdAndPos(Game& game, PieceId equipId, int pos, std::vector<int> gemQuality);
