// What happens once, before the host shows any page.
#pragma once

class Game;

// Loads the modules that must hear the log-in, registers the main pages and gives the host its entry functions.
void startUp(Game& game);
