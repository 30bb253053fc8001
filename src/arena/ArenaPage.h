// The arena: opponents to challenge, the ranking and the honour shop.
#pragma once

class Game;

// Forgets all that the arena's store and page know of the player.
void ArenaPage_Reset(Game& game);
