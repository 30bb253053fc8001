// The popup that lists the player's own matches of an edition, or the turns of one match, and replays them.
#pragma once

#include <cstdint>
#include <string_view>

class Game;
struct CSMatch;

namespace BattleList {

enum Type { Type_MyBattle = 1, Type_Playback = 2 };

// One of these two comes before "CSBattleListPage" is pushed.

void setType(Game& game, int64_t battleId, Type type);
// For the turns of a match; `playerId` is the viewer's identity.
void setVSInfo(Game& game, const CSMatch& vsInfo, std::string_view playerId);

// Opens the popup on the player's own matches.
void showMyBattles(Game& game, int64_t battleId);

}  // namespace BattleList

// A hero was tapped in the replay of the list's row `contentId`, counted from 1: shows that player's battle array.
void ViewCSPlayerInfo(Game& game, int contentId, int64_t playerId);

void CSBattleListPage_reset(Game& game);
