// Finding and entering a team dungeon's rooms, as the dungeon list, the room list and the create popup all do.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/Send.h"

class MultiEliteDataManger;
class Page;

namespace DungeonRooms {

// Rooms to a page.
inline constexpr int ROOMNUMS = 11;

// A room's id is its dungeon's id times this, plus the number that players see.
inline constexpr int64_t kIdsPerDungeon = 10000;
constexpr int64_t dungeonOf(int64_t roomId) { return roomId / kIdsPerDungeon; }
constexpr int64_t numberOf(int64_t roomId) { return roomId % kIdsPerDungeon; }

void requestPage(Game& game, int dungeonId, int64_t pageNum, Wait wait);
// Without a room, the server picks one.
void requestJoin(Game& game, int64_t dungeonId, std::optional<int64_t> roomId);

// Has the page store each room state, and open the room if that flag of the store is set, which clears it.
void enterOnRoomState(Page& page, bool MultiEliteDataManger::*entryFlag);

}  // namespace DungeonRooms
