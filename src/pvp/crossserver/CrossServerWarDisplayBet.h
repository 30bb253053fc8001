// The bet popup: backing one player of one match of the round with coins.
#pragma once

#include <cstdint>
#include <string>

#include "pvp/crossserver/CSMatch.h"

// The board fills it before it pushes "CrossServerWarDisplayBet".
struct CrossServerWarDisplayBetGlobalVariable {
  CSMatch PlayerVSInfo;
  std::string playerIdentify;
  int64_t battleId = 0;
  // Whom the viewer has backed in this round, if anyone: from the board's last reply, or from the popup's.
  std::string betPlayer;
};
