// An edition's rewards: those for a placing, local and cross-server, and those of the player's bets.
#pragma once

#include <cstdint>

class Game;

// Call it before changing to "CSBattleRewardPage", which opens on the tab and bracket of its last visit.
void CSBattleReward_SetBattleId(Game& game, int64_t battleId);
// Changes to the page, on its bet tab.
void CSBattle_ShowMyBet(Game& game, int64_t battleId);
