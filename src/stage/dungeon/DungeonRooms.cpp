/*
 * Sends the requests for a dungeon's rooms and handles the room state that follows. Sending
 * doesn't open a room by itself: the caller also raises an entry flag in the store, and the
 * handler from enterOnRoomState acts on it.
 */
#include "stage/dungeon/DungeonRooms.h"

#include <utility>

#include "runtime/Page.h"
#include "stage/dungeon/MultiEliteDataManger.h"

namespace DungeonRooms {

void requestPage(Game& game, int dungeonId, int64_t pageNum, Wait wait) {
  MultiElite_pb::ZQEliteRoomListInfo request;
  request.set_eliteid(dungeonId);
  request.set_pagenum(pageNum);
  request.set_pagesize(ROOMNUMS);
  common::sendPacket(game, ZQ_pb::ELITE_ROOM_LIST_INFO_C, request, wait);
}

// An empty `roomId` turns on the fast join and leaves the room field unset.
void requestJoin(Game& game, int64_t dungeonId, std::optional<int64_t> roomId) {
  MultiElite_pb::ZQJoinMultiEliteRoom request;
  request.set_isfastjoin(!roomId);
  request.set_multieliteid(dungeonId);
  if (roomId) request.set_serverroomid(*roomId);
  common::sendPacket(game, ZQ_pb::JOIN_MULTIELITE_ROOM_C, request);
}

void enterOnRoomState(Page& page, bool MultiEliteDataManger::*entryFlag) {
  page.on(ZQ_pb::MULTIELITE_ROOM_MEMBER_SYNC_S,
          [&game = page.game(), entryFlag](const MultiEliteDataManger::RoomMembers& room) {
            auto& store = game.use<MultiEliteDataManger>();
            store.setRoomMembers(room);
            // The state is stored before the page changes, so the members page can read it.
            // Clearing the flag makes later syncs update the store without opening the page again.
            if (std::exchange(store.*entryFlag, false)) PageManager::changePage(game, "MultiEliteRoomMembersPage");
          });
}

}  // namespace DungeonRooms
