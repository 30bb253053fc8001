// The functions that the host calls: each frame, around a log-in, and on the back key.
#pragma once

class Game;

void defineEntryPoints(Game& game);
