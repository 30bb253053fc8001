/*
 * Draws the room that the player is in and turns taps into requests, while the server's pushes
 * decide what is shown. A member push goes into the store, then into the fight state, then into a
 * full redraw. A fight state push redraws only the countdown part or, once the fight begins, hands
 * over its result, changes to the room list and opens the replay. The waits for invitations and
 * for the fight are named timers kept outside the page, which onExecute reads back. Fields such as
 * fightState and isHost must be set before the drawing that uses them.
 */
#include "stage/dungeon/MultiEliteRoomMembersPage.h"

#include <algorithm>
#include <utility>

#include "battle/replay/ViewBattlePage.h"
#include "config/GameConfig.h"
#include "dialogs/Dialogs.h"
#include "host/services/TimeCalculator.h"
#include "player/UserInfo.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "runtime/Page.h"
#include "stage/dungeon/DungeonPlayerCard.h"
#include "stage/dungeon/MultiEliteDataManger.h"

namespace {

using namespace MultiElite_pb;

// The member number that marks the host. The host is drawn on the page itself, everyone else as a
// row of the list.
constexpr int kHostNumber = 1;
// How long the host must wait after one invitation before sending another.
constexpr int kInviteCooldownSeconds = 60;
// Used until a push has named a countdown of its own.
constexpr int kDefaultCountdownSeconds = 10;
// Both outlive the page.
constexpr const char* kInviteTimer = "INVITATIONCOUNTKEY";
constexpr const char* kStartTimer = "STARTFIGHTCOUNTKEY";

// The values of `isHiredPlayer`, which reads backwards.
constexpr int kHiredPlayer = 0;
constexpr int kOrdinaryPlayer = 1;

class MultiEliteRoomMembersPage final : public Page {
 public:
  explicit MultiEliteRoomMembersPage(Game& game)
      : Page(game, "MultiEliteRoomMembersPage", {.layoutFile = "ManyPeopleMapRoomInformationPage"}) {
    on("onSignOutTeam", &MultiEliteRoomMembersPage::askToLeave);
    on("onSendInvitation", [this] { send(ZQ_pb::INVITE_IN_ROOM_C, Wait::no); });
    // The same request, without a body, serves to start the countdown and to cancel it; only the
    // button's label differs.
    on("onOpenBattle", [this] { send(ZQ_pb::SET_MULTIELITE_BATTLE_STATE_C); });
    on("onHirePlayer", &MultiEliteRoomMembersPage::requestHireList);
    on("onChoice", &MultiEliteRoomMembersPage::toggleAutoStart);
    on("onReturnButton", &MultiEliteRoomMembersPage::showRoomList);
    on("onHand", [this, &game] {
      // No host is known until a member list has named one, so a tap before that does nothing.
      if (hostInfo) PageManager::viewPlayerInfo(game, hostInfo->playerid(), true);
    });
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_MULTIROOM); });
    on("onCancel", [] {});

    on(ZQ_pb::MULTIELITE_ROOM_MEMBER_SYNC_S, &MultiEliteRoomMembersPage::takeRoomState);
    on(ZQ_pb::MULTIELITE_BATTLE_STATE_SYNC_S, &MultiEliteRoomMembersPage::takeFightState);
    on(ZQ_pb::MULTIELITE_HIRE_LIST_S, &MultiEliteRoomMembersPage::takeHireList);
    on(ZQ_pb::EXIT_MULTIELITE_ROOM_S, &MultiEliteRoomMembersPage::onRoomLeft);
    on(ZQ_pb::INVITE_IN_ROOM_S, &MultiEliteRoomMembersPage::onInvited);
    on(ZQ_pb::SET_IS_AUTO_START_SYNC_S, [this](const ZQIsAutoStartSync& sync) {
      autoStartBtn = sync.isautostart();
      showAutoStart();
    });
  }

  // The host has to be cleared explicitly, because showMembers only ever overwrites it and would
  // go on drawing the old one.
  void reset() {
    hostInfo.reset();
    timers_.removeTimeCalcultor(kInviteTimer);
  }

 private:
  // Starts from the room state already in the store, so the page can be drawn without waiting for
  // a new push. If that state has no countdown, the last known length stays.
  void onEnter() override {
    const ZQMultiEliteRoomMemberSync& room = store_.getRoomMembers();
    fightState = room.state();
    if (room.has_countdown()) startFightCount = room.countdown();
    autoStartBtn = room.isautostart();
    setText("mMapName", store_.playedDungeonName());
    // Starts with no number; if an invitation timer is still running, runInviteCooldown puts its
    // remaining seconds back.
    showInviteCaption("");
    refreshPage();
  }

  // Both calls read the remaining time from the timers instead of counting themselves, so the
  // display is right again after the page has been away.
  void onExecute() override {
    runInviteCooldown();
    showCountdown();
  }

  // The host's controls come before the members, since drawMember reads the isHost that
  // showHostControls works out.
  void refreshPage() {
    showAutoStart();
    showHostControls();
    showFightState();
    showMembers();
  }

  void showAutoStart() { setVisible({{"mChoice01", !autoStartBtn}, {"mChoice02", autoStartBtn}}); }

  void showHostControls() {
    const int ownId = game().use<UserInfo>().playerId();
    // The player is the host only if one entry has both number 1 and the player's own id. An empty
    // member list gives false, which hides the three controls.
    isHost = std::ranges::any_of(store_.getRoomMembers().member(), [ownId](const RoomMember& member) {
      return member.memberno() == kHostNumber && member.playerid() == ownId;
    });
    setVisible({{"mSendInvitationNode", isHost}, {"mOpenBattleNode", isHost}, {"mHirePlayerNode", isHost}});
    // Asks the timer and not a field, so leaving the page and coming back does not shorten the
    // wait.
    setEnabled("mInvitationMenu", timers_.getTimeLeft(kInviteTimer) <= 0);
  }

  // Label, visibility and timer are switched together: any state other than COUNTDOWN hides the
  // text and removes the timer.
  void showFightState() {
    const bool isCounting = fightState == COUNTDOWN;
    setText("mOpenBattleLabel", text(isCounting ? "@Cancel" : "@MultiEliteStartFight"));
    setVisible("mCountdown", isCounting);
    if (isCounting) {
      timers_.createTimeCalcultor(kStartTimer, startFightCount);
    } else {
      timers_.removeTimeCalcultor(kStartTimer);
    }
  }

  // At 0 the last second stays up until the server starts the fight.
  void showCountdown() {
    const int64_t left = timers_.getTimeLeft(kStartTimer);
    if (left > 0) setText("mCountdown", text("@MultiEliteFightTimeCount", left));
  }

  // Splits the members in one pass. If none has the host's number, the host from an earlier list
  // is drawn again.
  void showMembers() {
    std::vector<RoomMember> otherMembersInfo;
    for (const RoomMember& member : store_.getRoomMembers().member()) {
      if (member.memberno() == kHostNumber) {
        hostInfo = member;
      } else {
        otherMembersInfo.push_back(member);
      }
    }
    if (hostInfo) showDungeonPlayer(*this, *hostInfo);
    list("mContent")
        .show("ManyPeopleMapRoomInformationContent", std::move(otherMembersInfo),
              [this](Row& row, const RoomMember& member) { drawMember(row, member); });
  }

  // Only the host can use the kick buttons. The two nodes are told apart by the hire value, and a
  // value that is neither 0 nor 1 hides both.
  void drawMember(Row& row, const RoomMember& member) {
    row.setEnabled({{"mKickOutTeamMenu1", isHost}, {"mKickOutTeamMenu2", isHost}});
    row.setVisible({{"mHireNode1", member.ishiredplayer() == kOrdinaryPlayer},
                    {"mHireNode2", member.ishiredplayer() == kHiredPlayer}});
    showDungeonPlayer(row, member);
    row.on("onKickOutTeam", [this, id = member.playerid()] { askToKick(id); });
    row.on("onHand", [this, id = member.playerid()] { PageManager::viewPlayerInfo(game(), id, true); });
  }

  // The store comes first because refreshPage reads the members from there, then the fight state,
  // which it reads from the fields.
  void takeRoomState(const ZQMultiEliteRoomMemberSync& room) {
    store_.setRoomMembers(room);
    setFightState(room);
    refreshPage();
  }

  void takeFightState(const ZQMultiEliteBattleStateSync& sync) {
    if (sync.state() == FIGHTING) return startFight(sync);
    setFightState(sync);
    showFightState();
  }

  // A push that brings a countdown is counting down, whatever state it names.
  template <class Push>
  void setFightState(const Push& push) {
    // A push with state UNSTART and countdown 8 gives COUNTDOWN with 8 seconds, and a countdown of
    // -2 is raised to 0. A push without one takes its state as it is and leaves the length alone.
    fightState = push.has_countdown() ? int64_t{COUNTDOWN} : push.state();
    if (push.has_countdown()) startFightCount = std::max<int64_t>(push.countdown(), 0);
  }

  void startFight(const ZQMultiEliteBattleStateSync& sync) {
    timers_.removeTimeCalcultor(kInviteTimer);
    // Without a result there is no replay to open, so the page stays and only the wait between
    // invitations has ended.
    if (!sync.has_resultshow()) return;
    // Handed over before the replay is opened, so that the result is already in the store when the
    // replay closes.
    store_.expectResultAfterReplay(sync.resultshow());
    // The change of page comes first, since it closes every popup.
    showRoomList();
    PageManager::viewBattlePage(game(), sync.resultshow().battleinfo());
  }

  // The wait begins with the server's reply and not with the tap, so an invitation that gets no
  // reply costs no waiting time.
  void onInvited() {
    timers_.createTimeCalcultor(kInviteTimer, kInviteCooldownSeconds);
    setEnabled("mInvitationMenu", false);
    notify("@MultiEliteInviteSuccess");
  }

  // No timer means nothing to do. With 42 seconds left the caption gets "(42)". At 0 the timer is
  // removed, so this last step runs once; then the number goes and showHostControls enables the
  // button again.
  void runInviteCooldown() {
    const auto left = timeLeft(kInviteTimer);
    if (!left) return;
    if (*left > 0) return showInviteCaption(numbered("(", *left) + ")");
    timers_.removeTimeCalcultor(kInviteTimer);
    showInviteCaption("");
    showHostControls();
  }

  void showInviteCaption(const std::string& wait) {
    setText("mSendInvitationLab", text("@MultiEliteInviteTimeCount", wait));
  }

  // The mark waits for the server's word.
  void toggleAutoStart() {
    autoStartBtn = !autoStartBtn;
    send(ZQ_pb::SET_IS_AUTO_START_C);
  }

  void requestHireList() {
    // Marks the coming reply as an answer to this page's button.
    isFromRoomMemberPage = true;
    ZQMultiEliteHireList request;
    request.set_state(0);
    send(ZQ_pb::MULTIELITE_HIRE_LIST_C, request);
  }

  void takeHireList(const ZQMultiEliteHireListRet& reply) {
    // Reading the flag also clears it, so one tap opens one popup. Later lists return here without
    // being stored by this page.
    if (!std::exchange(isFromRoomMemberPage, false)) return;
    store_.setHireList(reply);
    PageManager::pushPage(game(), "MultiEliteHireInfoPage");
  }

  // Keeps the player's id and not a row, so the right member is named even if the list changes
  // while the question is open. The row itself goes only when a new member list arrives.
  void askToKick(int64_t playerId) {
    PageManager::showConfirm(game(), text("@MultiEliteKickOutRoomTitle"), text("@MultiEliteKickOutRoomMessage"),
                             onYes([this, playerId] {
                               ZQMultiEliteKickRoomMember request;
                               request.set_memberplayerid(playerId);
                               send(ZQ_pb::KICK_MULTIELITE_ROOM_MEMBER_C, request, Wait::no);
                             }));
  }

  // A yes only sends the request. The page is left in onRoomLeft, once the server has answered.
  void askToLeave() {
    PageManager::showConfirm(game(), text("@MultiEliteLeaveRoomTitle"), text("@MultiEliteLeaveRoomMsg"),
                             onYes([this] { send(ZQ_pb::EXIT_MULTIELITE_ROOM_C); }));
  }

  // The store must forget the room before the list page opens, as that page asks the store whether
  // the player is in one.
  void onRoomLeft() {
    timers_.removeTimeCalcultor(kInviteTimer);
    store_.leaveRoom();
    showRoomList();
  }

  void showRoomList() { PageManager::changePage(game(), "MultiEliteRoomListPage"); }

  MultiEliteDataManger& store_ = game().use<MultiEliteDataManger>();
  TimeCalculator& timers_ = game().host().timers();
  int64_t fightState = UNSTART;
  // The length of the last countdown that the server named.
  int64_t startFightCount = kDefaultCountdownSeconds;
  bool autoStartBtn = false;
  bool isHost = false;
  // Stays through a room state that names no host.
  std::optional<RoomMember> hostInfo;
  // The next hire list opens the popup; after that they answer the popup's own refreshes.
  bool isFromRoomMemberPage = true;
};

}  // namespace

void MultiEliteRoomMembersPage_reset(Game& game) {
  // If the page is not found there is no host to forget, and the call does nothing.
  if (auto* page = game.find<MultiEliteRoomMembersPage>()) page->reset();
}

void addMultiEliteRoomMembersPage(PageCatalogue& pages) {
  pages.add<MultiEliteRoomMembersPage>("MultiEliteRoomMembersPage");
}
