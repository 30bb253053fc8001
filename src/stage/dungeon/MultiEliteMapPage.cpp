// The team dungeons that are open to the player, and the fights left today.
#include <algorithm>
#include <stdexcept>

#include "config/GameConfig.h"
#include "dialogs/Dialogs.h"
#include "player/UserInfo.h"
#include "protobuf/Const_pb.h"
#include "runtime/Page.h"
#include "stage/FightTimes.h"
#include "stage/StageList.h"
#include "stage/dungeon/DungeonRooms.h"
#include "stage/dungeon/MultiEliteDataManger.h"

namespace {

using namespace MultiElite_pb;

// The page draws from the store, and its handlers write each reply there before they redraw or
// change page. A tap on a dungeon ends in one of three ways: its room list, the player's own room
// in it, or a question about leaving a room elsewhere.
class MultiEliteMapPage final : public Page {
 public:
  explicit MultiEliteMapPage(Game& game) : Page(game, "MultiEliteMapPage", {.layoutFile = "ManyPeopleMapPage"}) {
    on("onBuyLimit", &MultiEliteMapPage::onBuyLimit);
    on("onIntegralShop", [&game] { PageManager::pushPage(game, "MultiEliteScoreShopPage"); });
    on("onReturnButton", [&game] { PageManager::changePage(game, "PVPActivityPage"); });
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_MULTIMAPLSIT); });
    on(ZQ_pb::MULTIELITE_LIST_INFO_S, &MultiEliteMapPage::takeList);
    on(ZQ_pb::BUY_MULTIELITE_TIMES_S, &MultiEliteMapPage::takeBoughtTimes);
    on(ZQ_pb::EXIT_MULTIELITE_ROOM_S, &MultiEliteMapPage::onRoomLeft);
    // Stored first, because the room list page takes over straight after.
    on(ZQ_pb::ELITE_ROOM_LIST_SYNC_S, [this, &game](const ZQEliteRoomListSync& rooms) {
      store_.setRoomList(rooms);
      PageManager::changePage(game, "MultiEliteRoomListPage");
    });
    DungeonRooms::enterOnRoomState(*this, &MultiEliteDataManger::isEnterRoomFromElite);
  }

 private:
  // A list from an earlier visit is drawn at once and then replaced by the fresh one. On the first
  // visit there is none, so drawing waits for takeList.
  void onEnter() override {
    if (store_.getMapInfo()) refreshPage();
    send(ZQ_pb::MULTIELITE_LIST_INFO_C);
  }

  // The list may bring the result of a last fight. It is stored before the popup is pushed, and
  // the popup's name follows from whether the fight was won.
  void takeList(const ZQMultiEliteListInfoRet& reply) {
    store_.setMapInfo(reply);
    if (reply.has_lastbattleresult()) {
      store_.setBattleData(reply.lastbattleresult());
      PageManager::pushPage(game(), MultiEliteDataManger::resultPopupName(reply.lastbattleresult().iswin()));
    }
    refreshPage();
  }

  // Patches the stored list instead of asking for a new one. The next price must be kept with the
  // counts, as onBuyLimit offers exactly that sum.
  void takeBoughtTimes(const ZQBuyMultiEliteTimesRet& reply) {
    store_.mapInfo.set_todaylefttimes(reply.elitetimes());
    store_.mapInfo.set_nextbuygold(reply.nextbuygold());
    store_.mapInfo.set_alreadybuytimes(reply.alreadybuytimes());
    refreshPage();
  }

  // The store must forget the room before the rows are bound again, or the joined label would
  // stay. refreshPage isn't used here because it would also turn a longer list to its end.
  void onRoomLeft() {
    store_.leaveRoom();
    notify("@MultiEliteLeaveRoomSucceed");
    list("mContent").rebind();
  }

  // Draws the counter, the notice for other pages and the whole list. It ends by turning to the
  // newest dungeons, so a redraw doesn't keep the player's scroll position.
  void refreshPage() {
    const int64_t timesLeft = store_.mapInfo.todaylefttimes();
    setText("mLimit", timesLeft);
    PageManager::sendNewInfo(
        game(), timesLeft == 0 ? GameConfig::NewPointType::MULTI_ELITE_CLOSE : Const_pb::MULTI_ELITE_AVALIABLE);

    const auto* dungeons = store_.getMapCfg();
    // Limits the server's highest id to the table: 8 open with 6 rows gives 6, and a negative id
    // or a missing table gives 0. With 0 no row is drawn, so the callback below never touches a
    // null `dungeons`.
    const int64_t count = std::clamp<int64_t>(store_.mapInfo.maxmultieliteid(), 0, dungeons ? dungeons->size() : 0);
    std::vector<std::string> layouts(count, "ManyPeopleMapContent");
    if (count > 0) layouts.back() = "ManyPeopleMapContentWithBar";
    // Must come before the rows, which colour the needed level by the player's own.
    user_.syncRoleInfo();
    list("mContent").showMixed(layouts, [this, dungeons](Row& row) {
      const int dungeonId = static_cast<int>(row.index()) + 1;
      drawDungeon(row, dungeonId, dungeons->at(dungeonId));
    });
    turnToNewestStages(list("mContent"));
  }

  void drawDungeon(Row& row, int dungeonId, const MultiEliteRow& dungeon) {
    using namespace GameConfig::ColorMap;
    row.setText({{"mMapName", dungeon.name}, {"mMapLv", text("@MultiEliteNeedLevelStr", dungeon.level)}});
    row.setImage("mMapPic", dungeon.icon);
    row.setColor("mMapLv", user_.level() < dungeon.level ? COLOR_RED : COLOR_WHITE);
    // Room 30012 belongs to dungeon 30012 / 10000 = 3. Without a room the id is 0, which gives
    // dungeon 0 and matches no row, as rows count from 1.
    row.setVisible("mHasJoinedLab", DungeonRooms::dungeonOf(store_.ownRoomId()) == dungeonId);
    row.on("onChanllage", [this, dungeonId, level = dungeon.level] { onChanllage(dungeonId, level); });
    // The choice is made before the page is pushed, because the details page reads it on enter.
    row.on("onSeeDetails", [this, dungeonId] {
      store_.chooseMap(dungeonId);
      PageManager::pushPage(game(), "MultiEliteMapInfoPage");
    });
  }

  // The refusals come first, so a tap that fails them leaves the played dungeon unchanged. The
  // role is synced again because the level may have risen since the rows were drawn.
  void onChanllage(int dungeonId, int neededLevel) {
    if (store_.mapInfo.todaylefttimes() <= 0) return notify("@MultiEliteNoLeftTimes");
    user_.syncRoleInfo();
    if (user_.level() < neededLevel) return notify("@MultiEliteLevelNotEnough");
    store_.setEliteId(dungeonId);

    const int64_t roomId = store_.ownRoomId();
    // In no room, the first page of the dungeon's rooms is fetched. In a room of this very
    // dungeon, the player goes back to it by its id. A room of another dungeon must be left first.
    if (roomId == 0) {
      DungeonRooms::requestPage(game(), dungeonId, 1, Wait::yes);
    } else if (DungeonRooms::dungeonOf(roomId) == dungeonId) {
      DungeonRooms::requestJoin(game(), dungeonId, roomId);
    } else {
      // Returns early so that the entry flag stays down: leaving a room must not open one.
      return askToLeave(roomId);
    }
    // Lets the next room state that reaches this page open the members page.
    store_.isEnterRoomFromElite = true;
  }

  // Leaving doesn't go on to the dungeon that was tapped: the reply leads to onRoomLeft, and the
  // player taps again.
  void askToLeave(int64_t roomId) {
    const int64_t dungeonId = DungeonRooms::dungeonOf(roomId);
    // Ids below 10000 divide to 0 and name no dungeon, so there would be nothing to put in the
    // question.
    if (dungeonId < 1) throw std::runtime_error(numbered("no dungeon has the room ", roomId));
    PageManager::showConfirm(game(), text("@MultiEliteQuitNowEliteTitle"),
                             text("@MultiEliteQuitNowEliteMsg", store_.dungeonName(dungeonId)),
                             onYes([this] { send(ZQ_pb::EXIT_MULTIELITE_ROOM_C); }));
  }

  // Uses the overload with a price, as the server names it here. The balance isn't checked on this
  // side.
  void onBuyLimit() {
    const FightTimeOffer offer{.titleKey = "@MultiEliteBuyTimeTitle",
                               .messageKey = "@MultiEliteBuyTimeMsg",
                               .allowance = &VipRow::multiEliteCanPurchaseTimes,
                               .alreadyBought = store_.mapInfo.alreadybuytimes()};
    offerFightTime(game(), offer, store_.mapInfo.nextbuygold(), [this] { send(ZQ_pb::BUY_MULTIELITE_TIMES_C); });
  }

  UserInfo& user_ = game().use<UserInfo>();
  MultiEliteDataManger& store_ = game().use<MultiEliteDataManger>();
};

}  // namespace

void addMultiEliteMapPage(PageCatalogue& pages) { pages.add<MultiEliteMapPage>("MultiEliteMapPage"); }
