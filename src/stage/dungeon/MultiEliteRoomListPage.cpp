// The rooms of the team dungeon that is being played, a page at a time, with the player's own room first.
#include <fmt/core.h>

#include <utility>

#include "config/GameConfig.h"
#include "dialogs/Dialogs.h"
#include "protobuf/SysProtocol.pb.h"
#include "runtime/Page.h"
#include "stage/dungeon/DungeonRooms.h"
#include "stage/dungeon/MultiEliteDataManger.h"

namespace {

using namespace MultiElite_pb;

// The gap between two list requests of keepFresh.
constexpr double kRefreshSeconds = 5;

// The wording of a question put before leaving a room, and whether the request to leave is sent
// with Wait::yes or Wait::no.
struct LeaveQuestion {
  const char* titleKey;
  const char* messageKey;
  Wait wait;
};

constexpr LeaveQuestion kLeaveToJoin{"@MultiEliteLeaveRoomEnterTitle", "@MultiEliteLeaveRoomEnterMsg", Wait::yes};
constexpr LeaveQuestion kLeaveToFastJoin{"@MultiEliteFastJoinTitle", "@MultiEliteFastJoinMsg", Wait::no};
constexpr LeaveQuestion kLeaveToCreate{"@MultiEliteChangeToMyRoomTitle", "@MultiEliteChangeToMyRoomMsg", Wait::no};

class MultiEliteRoomListPage final : public Page {
 public:
  explicit MultiEliteRoomListPage(Game& game)
      : Page(game, "MultiEliteRoomListPage", {.layoutFile = "ManyPeopleMapRoomListPage"}) {
    on("onNextPage", &MultiEliteRoomListPage::onNextPage);
    on("onEstablishRoom", &MultiEliteRoomListPage::onEstablishRoom);
    on("onFastJoin", &MultiEliteRoomListPage::onFastJoin);
    on("onReturnButton", [&game] { PageManager::changePage(game, "MultiEliteMapPage"); });
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_MULTIROOMLIST); });
    on(ZQ_pb::ELITE_ROOM_LIST_SYNC_S, &MultiEliteRoomListPage::takeRooms);
    on(ZQ_pb::EXIT_MULTIELITE_ROOM_S, &MultiEliteRoomListPage::onRoomLeft);
    // If the server refuses to let the player go, the pending action is dropped. Otherwise it
    // would run at some later, unrelated leaving.
    on(ZQ_pb::ERROR_CODE, [this](const SysProtocol_pb::ZQErrorCode& error) {
      if (error.zqcode() == ZQ_pb::EXIT_MULTIELITE_ROOM_C) afterLeaving_ = nullptr;
    });
    // The flag named here is the one that join sets.
    DungeonRooms::enterOnRoomState(*this, &MultiEliteDataManger::isEnterRoomFromBtn);
  }

 private:
  // Each entry starts again at page 1. No page has the number 0, so the first list drawn
  // afterwards counts as a new page and does not keep the old scroll offset.
  void onEnter() override {
    setText("mTitle", text("@ManyPeopleMapRewardTitle", store_.playedDungeonName()));
    nowPageNum = 1;
    drawnPageNum_ = 0;
    afterLeaving_ = nullptr;
    keepFresh();
  }

  // Asks at once, then sets itself to run again, so one call from onEnter keeps the requests
  // going. Each round asks for the page that is current at that moment.
  void keepFresh() {
    requestRooms(Wait::no);
    after(kRefreshSeconds, &MultiEliteRoomListPage::keepFresh);
  }

  // Without a dungeon id nothing is sent, but keepFresh goes on, so requests begin once the store
  // has an id.
  void requestRooms(Wait wait) {
    if (store_.hasEliteId()) DungeonRooms::requestPage(game(), store_.getEliteId(), nowPageNum, wait);
  }

  void onNextPage() {
    // Goes round after the last page: with 3 pages, 1, 2, 3, then 1 again. A total of 0 or 1 stays
    // on page 1, and so does a list that has shrunk below the current page return there.
    nowPageNum = nowPageNum < store_.getRoomList().totalpage() ? nowPageNum + 1 : 1;
    requestRooms(Wait::yes);
  }

  void takeRooms(const ZQEliteRoomListSync& rooms) {
    store_.setRoomList(rooms);
    // Written on each sync, so a list without an own room replaces the old id with the field's
    // default instead of leaving it in place.
    store_.mapInfo.set_inserverroomid(rooms.inroom().serverroomid());
    refreshPage();
  }

  // Draws from the store and not from a message, so that onRoomLeft can use it as well as
  // takeRooms.
  void refreshPage() {
    const ZQEliteRoomListSync& rooms = store_.getRoomList();
    setText("mPageNum", fmt::format("{}/{}", nowPageNum, rooms.totalpage()));

    const bool hasMyRoom = rooms.has_inroom();
    std::vector<RoomItem> roomInfoList;
    if (hasMyRoom) roomInfoList.push_back(rooms.inroom());
    for (const RoomItem& room : rooms.item()) {
      // The server's page may contain the player's room too, and it must not appear twice. With
      // own room 12 and a page of 11, 12 and 13, the rows are 12, 11, 13.
      if (!hasMyRoom || room.serverroomid() != rooms.inroom().serverroomid()) roomInfoList.push_back(room);
    }
    const auto bind = [this, hasMyRoom](Row& row, const RoomItem& room) {
      // Relies on the own room having been put in first; row 0 is an ordinary room when there is
      // none.
      drawRoom(row, room, hasMyRoom && row.index() == 0);
    };
    // A refresh of the same page must not pull the list from under the player's finger.
    const bool isSamePage = std::exchange(drawnPageNum_, nowPageNum) == nowPageNum;
    list("mContent").show("ManyPeopleMapRoomListContent", std::move(roomInfoList), bind, {.keepOffset = isSamePage});
  }

  void drawRoom(Row& row, const RoomItem& room, bool isOwn) {
    row.setText({{"mId", DungeonRooms::numberOf(room.serverroomid())},
                 {"mFightLimit", room.minfightvalue()},
                 {"mPeopleNum", fmt::format("{}/{}", room.curnum(), room.maxnum())},
                 {"mHostName", room.landlordname()},
                 {"mJoinOrBack", text(isOwn ? "@MultiEliteBackMyRoom" : "@Partake")}});
    row.on("onJoinOrBack", [this, roomId = room.serverroomid()] { onJoinOrBack(roomId); });
  }

  // An own room id of 0 means that the player is in no room. From room 12, a tap on 12 goes
  // straight back in, while a tap on 15 first asks about leaving 12.
  void onJoinOrBack(int64_t roomId) {
    if (!store_.hasEliteId()) return;
    if (store_.ownRoomId() == 0 || store_.ownRoomId() == roomId) return join(store_.getEliteId(), roomId);
    // The dungeon is worked out from the room's id, so the delayed join does not depend on which
    // dungeon the store holds by the time the server answers.
    outsideAnyRoom(kLeaveToJoin, [this, roomId] { join(DungeonRooms::dungeonOf(roomId), roomId); });
  }

  void onFastJoin() {
    if (!store_.hasEliteId()) return;
    // No room is named here, only the dungeon.
    outsideAnyRoom(kLeaveToFastJoin, [this] { join(store_.getEliteId(), std::nullopt); });
  }

  void onEstablishRoom() {
    outsideAnyRoom(kLeaveToCreate, [this] { PageManager::pushPage(game(), "MultiEliteEstablisRoomPopUpPage"); });
  }

  void join(int64_t dungeonId, std::optional<int64_t> roomId) {
    DungeonRooms::requestJoin(game(), dungeonId, roomId);
    // Must accompany every join made from this page, since enterOnRoomState was given this flag in
    // the constructor.
    store_.isEnterRoomFromBtn = true;
  }

  // Acts at once, or, if the player is in a room and agrees to leave it, when the server has let them go.
  void outsideAnyRoom(const LeaveQuestion& question, std::function<void()> action) {
    if (store_.ownRoomId() == 0) return action();
    PageManager::showConfirm(game(), text(question.titleKey), text(question.messageKey),
                             onYes([this, wait = question.wait, action = std::move(action)] {
                               send(ZQ_pb::EXIT_MULTIELITE_ROOM_C, wait);
                               // Set only after a yes, so a declined question leaves nothing
                               // pending. A later yes replaces the earlier action; at most one
                               // waits at a time.
                               afterLeaving_ = action;
                             }));
  }

  // The store forgets the room first, because both the redraw and the pending action have to find
  // the player outside it.
  void onRoomLeft() {
    store_.leaveRoom();
    refreshPage();
    // The field is emptied before the action is called, so one agreement runs it once. If the
    // player left for another reason, there is no action and only the list is redrawn.
    if (const auto action = std::exchange(afterLeaving_, nullptr)) action();
  }

  MultiEliteDataManger& store_ = game().use<MultiEliteDataManger>();
  int64_t nowPageNum = 1;
  // The page number at the last drawing, compared with nowPageNum to choose whether the scroll
  // offset is kept.
  int64_t drawnPageNum_ = 0;
  std::function<void()> afterLeaving_;
};

}  // namespace

void addMultiEliteRoomListPage(PageCatalogue& pages) { pages.add<MultiEliteRoomListPage>("MultiEliteRoomListPage"); }
