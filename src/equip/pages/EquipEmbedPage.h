// A piece's four gem sockets: punching them, setting gems and taking them out.
#pragma once

#include "equip/UserEquip.h"

class Game;

void EquipEmbedPage_setEquipId(Game& game, PieceId id);
