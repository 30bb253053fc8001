// Values that one feature leaves for another: `game.use<GlobalData>()`. Each is absent until first set.
#pragma once

#include <optional>

struct GlobalData {
  // Multiplies the diamond price of fast fights, unless it is 0.
  std::optional<double> diamondRatio;
  // The activity last opened from the list; a page that serves several reads it.
  std::optional<int> nowActivityId;
  // The row of the cross-server match list whose replay is on; a hero tapped in it is another server's.
  std::optional<int> ViewCSPlayerBattleContentId;
};
