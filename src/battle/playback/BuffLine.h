// What a fighter's card says of its buffs, and how it gives way when they are more than the card has room for.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "battle/playback/BattleFighters.h"

class Game;

// The helpful buffs, then the harmful ones, each written as its name and the rounds it has left: "Guard2 Burn1". Those
// that don't fit are taken off the end of the longer group, so that both kinds stay in sight, and counted at the end of
// the line: "Guard2 Burn1 +3".
class BuffLine {
 public:
  // One who has fallen or fled shows none.
  BuffLine(Game& game, const BattlePerson& person);

  std::string markup(Game& game) const;
  // Takes one more buff off the line, into the count; false once none is left to take.
  bool hideOne();

 private:
  struct Group {
    const char* logKey;  // the template that colours the group
    std::vector<std::string> buffs;
    size_t shown = 0;
  };

  std::array<Group, 2> groups_{{{"AddBuff"}, {"DeBuff"}}};
};
