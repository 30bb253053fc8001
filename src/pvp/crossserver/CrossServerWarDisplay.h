// The match board: the current round's matches, one bracket at a time.
#pragma once

#include <cstdint>
#include <string>

class Game;

// Whose board of which edition. The main page fills it before it changes to "CrossServerWarDisplay".
struct CrossServerWarDisplayGlobal {
  std::string playerIdentify;
  int64_t battleId = 0;
};

void CrossServerWarDisplay_reset(Game& game);
