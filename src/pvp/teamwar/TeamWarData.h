// Where the team war stands, and the player's team: `game.use<TeamWarData>()`.
// From its first use on it hears both syncs, whatever page is shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/GlobalHandlers.h"

struct TeamWarState {
  static constexpr int STATE_NORMAL = -1;
  static constexpr int STATE_READY = 0;
  // The host timer that counts the preparation down.
  static constexpr const char* CDTimeKey = "RegimentWarCD";

  int BattleId = 0;
  // Above the two states, the round being fought.
  int BattleState = STATE_NORMAL;
  // Seconds of preparation left when the sync was sent.
  int BattleLeftTime = 0;
  bool isEnterBattle = false;
  bool isCaptain = false;
};

struct TeamWarMember {
  int roleCfgId = 0;
  int64_t playerId = 0;
  std::string playerName;
  int64_t fightValue = 0;
  std::vector<int> skillCfgId;
  bool isCaptain = false;
};

class TeamWarData {
 public:
  explicit TeamWarData(Game& game);

  // Puts the team war's red dot out.
  static void notifyMainPageNews(Game& game);

  TeamWarState PageInfo;
  // The captain first, then from the weakest up.
  std::vector<TeamWarMember> TeamList;
  // The kicks so far, which set the price of the next.
  int64_t kickCount = 0;

 private:
  GlobalHandlers handlers_;
};

void RESETINFO_TEAMBATTLE(Game& game);
