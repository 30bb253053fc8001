// Melts bag pieces into smelt value, and leads to the two forges.
#pragma once

class Game;

// Forgets the forge's offer, so that the next opening asks for the new player's.
void MeltPage_reset(Game& game);
