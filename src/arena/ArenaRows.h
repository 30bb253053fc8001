// How an entry of the arena ladder is drawn, in the rows of opponents and of both rankings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Game;
class View;
namespace Arena_pb {
class ArenaItemInfo;
}

namespace ArenaRows {

using Entry = Arena_pb::ArenaItemInfo;

// Level, rank, power, head and name; the head opens the player's card. `afterName` goes before an NPC's mark.
void drawFighter(View& row, const Entry& entry, std::string_view afterName = "");
// Guild, profession, title and mercenary, after `drawFighter`. `titleSizeSetting` names a host setting.
void drawDetails(View& row, const Entry& entry, std::string_view titleSizeSetting);
// A ranking row's signature, and the trophy of its place.
void drawStanding(View& row, const Entry& entry);

// Writes a title behind the view's "mArenaName".
void drawTitle(View& view, int64_t titleId, std::string_view sizeSetting, bool withBracket);
// Writes a rank's reward string into the view's "mReward".
void setRankReward(View& view, std::string_view rewards);

// The row of the role table that stands for the entry's profession.
int professionRow(const Entry& entry);

}  // namespace ArenaRows
