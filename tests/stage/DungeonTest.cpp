// Team dungeons: their list, rooms, results and shop.
#include <fmt/format.h>

#include "config/GameConfig.h"
#include "host/scene/ScrollView.h"
#include "mainscene/NoticePointState.h"
#include "runtime/Page.h"
#include "runtime/PageCatalogue.h"
#include "stage/StageListSight.h"
#include "stage/dungeon/MultiEliteDataManger.h"
#include "support/ClientTest.h"

namespace {

using namespace ZQ_pb;

// Takes team dungeons from their list through the rooms, the members and the battle to the result
// popup, the score shop and the suit showcase. With the server mostly switched off, a test pushes
// the server's messages itself and so decides what arrives and in what order. The helpers build on
// each other: openList shows the dungeons, openRooms goes on to the rooms of dungeon 2, and
// enterRoom joins one of them. Each helper ends by emptying the requests, so that a test compares
// only its own.
constexpr const char* kRoomRow = "ManyPeopleMapRoomListContent";
constexpr const char* kMemberRow = "ManyPeopleMapRoomInformationContent";
constexpr const char* kResultRow = "ManyPeopleMapBattleWinContent";
// A room's id is its dungeon times 10000 plus the number shown: 20003 is room 3 of dungeon 2. The
// own room comes second here, so that the page has to move it to the front.
constexpr const char* kInRoom3 =
    "totalPage: 3 inRoom { serverRoomId: 20003 } item { serverRoomId: 20007 } item { serverRoomId: 20003 }";

// The test plays the server.
class DungeonTest : public ClientTest {
 protected:
  // Texts appear as their keys, such as "@Partake", so the tests don't depend on the wording.
  DungeonTest() { options.showKeys = true; }

  MultiEliteDataManger& store() { return game().use<MultiEliteDataManger>(); }

  // The defaults unlock five dungeons and leave one fight, which is enough to get past the checks
  // on a challenge.
  void openList(std::string_view info = "maxMultiEliteId: 5 todayLeftTimes: 1") {
    play("server off\nchange PVPActivityPage");
    push(MULTIELITE_LIST_INFO_S, info);
    sent();
  }

  void openRooms(std::string_view rooms) {
    openList();
    tap("onChanllage", "ManyPeopleMapContent", 2);
    // One answers the dungeon list, the other the room list itself.
    push(ELITE_ROOM_LIST_SYNC_S, rooms);
    push(ELITE_ROOM_LIST_SYNC_S, rooms);
    sent();
  }

  // The host's id decides the player's part: 10001 is the player, any other id makes them a guest.
  // The member list on the page leaves out the host, so row 1 is player 7 and row 2 is the hired
  // player 8.
  void enterRoom(int hostId) {
    openRooms("");
    tap("onFastJoin");
    push(MULTIELITE_ROOM_MEMBER_SYNC_S,
         fmt::format(R"(member {{ playerId: 7 memberNo: 2 isHiredPlayer: 0 }} member {{ playerId: {} memberNo: 1 }}
                        member {{ playerId: 8 memberNo: 3 isHiredPlayer: 1 rank: 4 allianceName: "Owls" }})",
                     hostId));
    sent();
  }
};

TEST_F(DungeonTest, AChallengeNeedsAFightAndTheLevelAndTheDotFollowsTheFightsLeft) {
  openList("maxMultiEliteId: 5 todayLeftTimes: 0");
  EXPECT_FALSE(game().use<NoticePointState>().MULTI_ELITE_AVALIABLE);
  // With no fights left the tap gives a message and no request. After one fight is bought, the row
  // with the bar is refused for its level instead.
  tap("onChanllage", "ManyPeopleMapContent", 1);
  push(BUY_MULTIELITE_TIMES_S, "eliteTimes: 1");
  EXPECT_TRUE(game().use<NoticePointState>().MULTI_ELITE_AVALIABLE);
  tap("onChanllage", "ManyPeopleMapContentWithBar");
  EXPECT_THAT(floats(), ElementsAre("@MultiEliteNoLeftTimes", "@MultiEliteLevelNotEnough"));
  tap("onChanllage", "ManyPeopleMapContent", 4);
  // Neither refusal has sent anything; the one request comes from dungeon 4, which is open.
  EXPECT_THAT(sent(), ElementsAre("ELITE_ROOM_LIST_INFO_C eliteId: 4 pageNum: 1 pageSize: 11"));
}

TEST_F(DungeonTest, TheListOpensAtItsEndWithTheHighestDungeonAndItsNoteInView) {
  // The length of the list changes with the number of open dungeons, and with it the place where
  // the list has to open, so each number is tried.
  for (int dungeons = 1; dungeons <= GameConfig::CurrentOpenMaxMultiMap; ++dungeons) {
    SCOPED_TRACE(dungeons);
    openList(fmt::format("maxMultiEliteId: {} todayLeftTimes: 1", dungeons));
    ASSERT_EQ(topPage(), "MultiEliteMapPage");
    const ScrollView& list = game().use<PageCatalogue>().page("MultiEliteMapPage").node<ScrollView>("mContent");
    StageListSight(list, language("@DungeonFurthest")).expectOpened();
  }
}

TEST_F(DungeonTest, ADungeonWhoseDropCellIsEmptyShowsNoDropSlot) {
  // The empty cell is the last but one, between two neighbouring bars.
  replaceTable("MultiWar.txt", "1|The Flooded Crypt|maps/the_flooded_crypt.png|30|409,509,609||3,4,5\n");
  openList("maxMultiEliteId: 1 todayLeftTimes: 1");
  tap("onSeeDetails", "ManyPeopleMapContentWithBar");
  EXPECT_EQ(topPage(), "MultiEliteMapInfoPage");
  // The enemies come from the same row, so this shows that the row was read and only its drop is
  // missing.
  EXPECT_TRUE(isShown("mEnemyNode1"));
  EXPECT_FALSE(isShown("mRewardNode01"));
}

TEST_F(DungeonTest, FromTheListAPlayerRejoinsTheirRoomOrLeavesIt) {
  // Room 30012 belongs to dungeon 3, so that row carries the mark.
  openList("maxMultiEliteId: 5 todayLeftTimes: 1 inServerRoomId: 30012");
  EXPECT_TRUE(node("mHasJoinedLab", "ManyPeopleMapContent", 3).visible);
  // A challenge to the own dungeon goes back into the room. One to another dungeon asks first, and
  // agreeing sends the request to leave.
  play("tap onChanllage ManyPeopleMapContent 3\ntap onChanllage ManyPeopleMapContent 2\ntap onConfirmation");
  EXPECT_THAT(sent(), ElementsAre("JOIN_MULTIELITE_ROOM_C isFastJoin: false multiEliteId: 3 serverRoomId: 30012",
                                  "EXIT_MULTIELITE_ROOM_C"));
  push(EXIT_MULTIELITE_ROOM_S);
  // The mark goes when the server confirms the exit, not when the request is sent.
  EXPECT_FALSE(node("mHasJoinedLab", "ManyPeopleMapContent", 3).visible);
}

TEST_F(DungeonTest, TheRoomListPutsTheOwnRoomFirstWrapsItsPagesAndRefreshesTheOneShown) {
  openRooms(kInRoom3);
  EXPECT_THAT(column("mId", kRoomRow), ElementsAre("3", "7"));
  EXPECT_THAT(column("mJoinOrBack", kRoomRow), ElementsAre("@MultiEliteBackMyRoom", "@Partake"));
  // From page 1 of 3, the taps lead to 2, 3, round to 1 and on to 2.
  for (const int page : {2, 3, 1, 2}) {
    tap("onNextPage");
    EXPECT_THAT(sent(), ElementsAre(HasSubstr(fmt::format("pageNum: {}", page))));
    push(ELITE_ROOM_LIST_SYNC_S, kInRoom3);
  }
  wait(5);
  // The list refreshes by itself, once in these five seconds, and asks for page 2 rather than
  // going back to the first.
  EXPECT_THAT(sent(), ElementsAre("ELITE_ROOM_LIST_INFO_C eliteId: 2 pageNum: 2 pageSize: 11"));
}

TEST_F(DungeonTest, OnlyTheLastThingAgreedToFollowsLeavingARoom) {
  openRooms(kInRoom3);
  // The player agrees first to join the other room and then to a fast join. Both have to wait
  // until the own room is left, and the second choice replaces the first.
  play("tap onJoinOrBack ManyPeopleMapRoomListContent 2\ntap onConfirmation\ntap onFastJoin\ntap onConfirmation");
  sent();
  push(EXIT_MULTIELITE_ROOM_S);
  // A second exit must not repeat the join: the plan is used up by the first.
  push(EXIT_MULTIELITE_ROOM_S);
  EXPECT_THAT(sent(), ElementsAre("JOIN_MULTIELITE_ROOM_C isFastJoin: true multiEliteId: 2"));
  EXPECT_EQ(store().ownRoomId(), 0);
  EXPECT_THAT(column("mJoinOrBack", kRoomRow), ElementsAre("@Partake", "@Partake"));

  push(ELITE_ROOM_LIST_SYNC_S, kInRoom3);
  play("tap onEstablishRoom\ntap onConfirmation");
  // The error cancels what was agreed to. The exit that comes after it leaves the room list on top
  // instead of going on to a new room.
  push(ERROR_CODE, "zqCode: 25009 errCode: 25013 errFlag: 2");
  push(EXIT_MULTIELITE_ROOM_S);
  EXPECT_EQ(topPage(), "MultiEliteRoomListPage");
}

TEST_F(DungeonTest, ARoomsLeastPowerIsDecimalDigitsWithinRange) {
  openRooms("");
  // This value is accepted and must outlast the refusals below, since the request at the end still
  // carries it.
  play("tap onEstablishRoom\ntap onInPut\ntype 9999999");
  constexpr const char* kMalformed = "@MultiEliteEstablishFightValueError";
  constexpr const char* kOutOfRange = "@MultiEliteEstablishFightValueOver";
  // The form is checked before the range: signs, points, exponents and hex are malformed, while
  // digits alone can only be out of range. The last text is too long for any integer type and must
  // still be refused as out of range.
  for (const auto& [typed, refusal] :
       std::vector<std::pair<const char*, const char*>>{{"12a", kMalformed},
                                                        {"1.5", kMalformed},
                                                        {"1e3", kMalformed},
                                                        {"0x10", kMalformed},
                                                        {"-4", kMalformed},
                                                        {"0", kOutOfRange},
                                                        {"10000000", kOutOfRange},
                                                        {"99999999999999999999999", kOutOfRange}}) {
    tap("onInPut");
    driver().type(typed);
    EXPECT_THAT(floats(), ElementsAre(refusal)) << typed;
  }
  play("tap onChoice\ntap onEstablish");
  EXPECT_THAT(sent(), ElementsAre("CREATE_ELITE_ROOM_C eliteId: 2 minFightValue: 9999999 isAutoStart: false"));
  push(MULTIELITE_ROOM_MEMBER_SYNC_S);
  // The first member list replaces both the popup and the room list by the members' page.
  EXPECT_THAT(pages(), ElementsAre("BattlePage", "MultiEliteRoomMembersPage"));
}

TEST_F(DungeonTest, OnlyTheHostHasTheRoomsControls) {
  enterRoom(9);
  EXPECT_FALSE(isShown("mOpenBattleNode"));
  // A guest has no button to tap here, which the driver reports by throwing.
  EXPECT_THROW(tap("onKickOutTeam", kMemberRow, 2), ScriptError);
  // A member without a rank or an alliance gets a placeholder, while the hired player's own values
  // are shown.
  EXPECT_THAT(column("mRankingNum", kMemberRow), ElementsAre("--", "4"));
  EXPECT_THAT(column("mGuildName", kMemberRow), ElementsAre("@NoAlliance", "Owls"));
  EXPECT_TRUE(node("mHireNode2", kMemberRow, 1).visible);
  EXPECT_FALSE(node("mHireNode2", kMemberRow, 2).visible);

  // The same page is entered a second time, now with the player as host.
  enterRoom(10001);
  EXPECT_TRUE(isShown("mOpenBattleNode"));
  tap("onKickOutTeam", kMemberRow, 2);
  tap("onConfirmation");
  EXPECT_THAT(sent(), ElementsAre("KICK_MULTIELITE_ROOM_MEMBER_C memberPlayerId: 8"));
}

TEST_F(DungeonTest, TheWaitBetweenInvitationsOutlivesThePage) {
  enterRoom(10001);
  // The server's answer starts the wait of 60 seconds, half of which passes while the page is
  // closed.
  push(INVITE_IN_ROOM_S);
  tap("onReturnButton");
  wait(30);
  enterRoom(10001);
  EXPECT_THROW(tap("onSendInvitation"), ScriptError);
  // The page is new, but the seconds left are not, so they must be kept outside it.
  EXPECT_THAT(textOf("mSendInvitationLab"), HasSubstr("(30)"));
  wait(30);
  tap("onSendInvitation");
  EXPECT_THAT(sent(), Contains("INVITE_IN_ROOM_C"));
}

TEST_F(DungeonTest, HiringMarksThePlayerOfTheRefreshedList) {
  enterRoom(10001);
  tap("onHirePlayer");
  push(MULTIELITE_HIRE_LIST_S, "hireMembers { playerId: 1 } hireMembers { playerId: 2 } hireMembers { playerId: 3 }");
  tap("onRefresh");
  // The new list is shorter than the old one, so the second place now stands for player 5 instead
  // of player 2, and the third has to disappear.
  push(MULTIELITE_HIRE_LIST_S, "hireMembers { playerId: 4 } hireMembers { playerId: 5 }");
  tap("onHire2");
  EXPECT_THAT(sent(), ElementsAre("MULTIELITE_HIRE_LIST_C state: 0", "MULTIELITE_HIRE_LIST_C state: 1",
                                  "MULTIELITE_HIRE_C playerId: 5"));
  push(MULTIELITE_HIRE_S, "playerId: 5");
  EXPECT_THAT(
      (std::vector{isShown("mHireLabel1"), isShown("mHireLabel2"), isShown("mHireNode2"), isShown("mContentNode3")}),
      ElementsAre(false, true, false, false));
}

TEST_F(DungeonTest, TheCountdownEndsInAReplayAndExactlyOneResultPopup) {
  enterRoom(10001);
  push(MULTIELITE_BATTLE_STATE_SYNC_S, "state: 0 countDown: 7");
  // After 2.1 of the 7 seconds the display shows 5, the 4.9 left rounded up.
  wait(2.1);
  EXPECT_EQ(textOf("mOpenBattleLabel"), "@Cancel");
  EXPECT_THAT(textOf("mCountdown"), HasSubstr("5"));
  // The same state without a countdown stops the one on show.
  push(MULTIELITE_BATTLE_STATE_SYNC_S, "state: 0");
  EXPECT_FALSE(isShown("mCountdown"));

  // This message starts the replay and brings the result with it. The popup appears once the
  // replay is closed.
  push(MULTIELITE_BATTLE_STATE_SYNC_S, R"(state: 2 resultShow { isWin: true level: 4 addExp: 2999 battleInfo {}
      roomMember { playerId: 10001 } roomMember { playerId: 7 allianceName: "Owls" allianceId: 3 }
      roomMember { playerId: 8 allianceName: "Owls" } })");
  tap("onClose");
  EXPECT_THAT(pages(), ElementsAre("BattlePage", "MultiEliteRoomListPage", "MultiEliteWinPopUpPage"));
  EXPECT_THAT(sent(), Contains("BATTLE_END_RESULT_CONFIRM_C"));
  // 2999 is cut to full thousands, not rounded to 3k.
  EXPECT_EQ(textOf("mGetExperienceNum"), "2k");
  EXPECT_EQ(node("mEnglishAlphabet").image, "text/S");
  // The player has no row of their own. An alliance's name without its id counts as no alliance.
  EXPECT_THAT(column("mGuildName", kResultRow), ElementsAre("Owls(ID 3)", "@NoAlliance"));

  // Player 7 is now a friend, so their row loses its button while the row of player 8 keeps it.
  push(FRIEND_ADD_S, "targetId: 7");
  EXPECT_THROW(tap("onKickOutTeam", kResultRow, 1), ScriptError);
  tap("onKickOutTeam", kResultRow, 2);
  EXPECT_THAT(sent(), ElementsAre("FRIEND_ADD_C targetId: 8"));

  // Closing the replay a second time must not bring the result back once it has been confirmed.
  play("tap onConfirmation\nopen ViewBattlePage\ntap onClose");
  EXPECT_EQ(topPage(), "MultiEliteRoomListPage");
}

TEST_F(DungeonTest, AnUnconfirmedDefeatPopsUpAndIsConfirmed) {
  openList();
  // The result of an earlier battle arrives with the dungeon list, without a battle on this
  // screen, and the popup confirms it to the server at once.
  push(MULTIELITE_LIST_INFO_S, "maxMultiEliteId: 2 lastBattleResult { isWin: false }");
  EXPECT_EQ(topPage(), "MultiEliteLosePopUpPage");
  EXPECT_THAT(sent(), ElementsAre("BATTLE_END_RESULT_CONFIRM_C"));
}

// The popup is as high as its rows: the list ends below the last one, and shows two in full.
TEST_F(DungeonTest, TheDefeatPopupFitsTheCompanionsItShows) {
  openList();
  for (const int companions : {1, 2}) {
    // The player is a member too but gets no row, so the rows match the number of companions.
    std::string members = "roomMember { playerId: 10001 }";
    for (int id = 1; id <= companions; ++id) members += fmt::format(" roomMember {{ playerId: {} }}", id);
    push(MULTIELITE_LIST_INFO_S, fmt::format("maxMultiEliteId: 2 lastBattleResult {{ isWin: false {} }}", members));
    ASSERT_EQ(topPage(), "MultiEliteLosePopUpPage");
    EXPECT_EQ(rowCount(kResultRow), companions);
    const auto& view = game().use<PageCatalogue>().page("MultiEliteLosePopUpPage").node<ScrollView>("mContent");
    const Rect frame = view.worldBounds();
    // Starts at the upper edge, so a list without visible rows fails the check on the empty band.
    float lowest = frame.top();
    for (const auto& row : view.container().children()) {
      // Hidden rows take no part in the measurement.
      if (!row->isVisible()) continue;
      EXPECT_GE(row->worldBounds().y, frame.y) << companions;
      EXPECT_LE(row->worldBounds().top(), frame.top()) << companions;
      lowest = std::min(lowest, row->worldBounds().y);
    }
    EXPECT_NEAR(lowest, frame.y, 1) << companions << " companions leave an empty band";
    // Closes the popup, so that the next round opens a new one at its own height.
    tap("onConfirmation");
  }
}

TEST_F(DungeonTest, ABadGoodLeavesOnlyItsOwnPlaceEmptyAndTheShopIsKeptForOnePlayer) {
  constexpr const char* kCell = "ManyPeopleMapShopContent";
  play("server off\nopen MultiEliteScoreShopPage");
  // The first item has two parts where the goods that are sold have three, and the second doesn't
  // reach a cell either.
  push(MULTIELITE_SHOP_INFO_S, R"(myScore: 90 goods { id: 1 item: "30000_60001" } goods { id: 2 item: "30000_1_1" }
      goods { id: 3 item: "30000_60001_5" needScore: 30 } goods { id: 4 item: "30000_60002_1" needScore: 40 })");
  EXPECT_THAT(errors(), Contains(HasSubstr("MultiElite shop items is wrong")));
  EXPECT_THAT(column("mContributionNum", kCell), ElementsAre("30", "40"));
  // The second cell drawn belongs to the fourth good. The request has to carry the good's id, not
  // its place on the page.
  tap("onbuy", kCell, 2);
  EXPECT_THAT(sent(), Contains("MULTIELITE_SHOP_BUY_C buyId: 4"));

  push(MULTIELITE_SHOP_BUY_S, "leftScore: 50");
  play("tap onClose\nopen MultiEliteScoreShopPage");
  // The server is off, so the 50 comes from what the client kept after 90 - 40.
  EXPECT_EQ(textOf("mExistingNum"), "50");
  errors();
  // The server is switched on for the login and off again before the shop opens, so nothing can
  // fill the list and rows from the first player would show.
  play("server on\nrelogin other\nserver off\nopen MultiEliteScoreShopPage");
  EXPECT_EQ(rowCount(kCell), 0);
}

TEST_F(DungeonTest, TheShowcaseListsSuitsByWearerAndReopensOnItsLastTab) {
  play("open MultiEliteSuitShowPage");
  EXPECT_FALSE(node("mRewardNode5", "SuitIllustatedContent1").visible);
  tap("onHeroMaster");
  EXPECT_EQ(node("mSuitNameText", "SuitIllustatedContent").text, "Starweaver Set");
  // The page is closed on the hunter's tab and must come back to it, although it is opened anew.
  play("tap onHeroHunter\ntap onClose\nopen MultiEliteSuitShowPage");
  EXPECT_EQ(node("mSuitNameText", "SuitIllustatedContent").text, "Windrunner Set");
  // Places beyond the pieces of a suit stay hidden.
  EXPECT_FALSE(node("mRewardNode7", "SuitIllustatedContent").visible);

  // Tapping a piece of the second suit opens its details, which show it without any upgrade.
  tap("onFrame1", "SuitIllustatedContent", 2);
  EXPECT_EQ(textOf("mLvNum"), "+0");
  EXPECT_TRUE(isShown("mStar"));
}

}  // namespace
