// A development aid that finds faults in the tables before a player does.
#pragma once

class Game;

// Loads every table but the help topics. A fault in one is reported and doesn't stop the rest.
void checkAllConfigFile(Game& game);
