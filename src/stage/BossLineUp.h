// The up to three bosses that an elite stage or a team dungeon sets against the player.
#pragma once

#include <string>
#include <vector>

class Game;

struct StageBoss {
  int id = 0;
  int quality = 0;
  std::string name;
  std::string pic;
  int level = 0;
  std::vector<std::string> skillName;
};

inline constexpr int kBossPlaces = 3;

// The monsters of the first three places, without gaps: an id of 0, or one that has no row, is left out.
std::vector<StageBoss> bossLineUp(Game& game, const std::vector<int>& monsterIds, const std::vector<int>& qualities);
