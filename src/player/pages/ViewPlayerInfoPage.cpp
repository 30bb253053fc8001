/*
 * Shows another player's hero, title and equipment from the ViewPlayerInfo store, and sends the
 * friend, block and chat actions that concern them. For a player of this server the id is
 * requested and the reply fills the store; for one of another server the caller's snapshot is
 * stored and the page pushed directly. The store must be filled before the page is entered, and
 * leaving the page empties its snapshot. The relation flags change when the server confirms an
 * action, and the captions are then drawn again.
 */
#include "player/pages/ViewPlayerInfoPage.h"

#include "chat/ChatManager.h"
#include "chat/LeaveMessageDetailPage.h"
#include "equip/EquipCell.h"
#include "equip/pages/EquipInfoPage.h"
#include "host/scene/Label.h"
#include "host/scene/Sprite.h"
#include "player/RoleAvatar.h"
#include "player/RoleSheet.h"
#include "player/TitleManager.h"
#include "player/UserInfo.h"
#include "player/ViewPlayerInfo.h"
#include "protobuf/Friend.pb.h"
#include "runtime/Page.h"
#include "ui/GameUtil.h"
#include "ui/TabletWindow.h"

namespace {

constexpr const char* kPageName = "ViewPlayerInfoPage";
// The two values of the request's type field; each has to go with its own opcode in
// onShieldMessage.
constexpr int kShield = 1;
constexpr int kCancelShield = 2;

class ViewPlayerInfoPage final : public Page {
 public:
  explicit ViewPlayerInfoPage(Game& game) : Page(game, kPageName, {}), viewed_(game.use<ViewPlayerInfo>()) {
    on("onClose", &ViewPlayerInfoPage::close);
    on("onAddFriend", &ViewPlayerInfoPage::onAddFriend);
    on("onShieldMessage", &ViewPlayerInfoPage::onShieldMessage);
    on("onSendMessage", &ViewPlayerInfoPage::onSendMessage);
    on("onLeaveMessage", &ViewPlayerInfoPage::onLeaveMessage);
    // The part is copied into each handler, so that one function serves the buttons of all the
    // slots.
    for (const EquipSlot& slot : EquipPartNames) on(slot.event(), [this, part = slot.part] { showEquipDetail(part); });

    // The buttons only send requests. These confirmations change the stored flags, so a request
    // that fails leaves the captions as they were.
    on(ZQ_pb::FRIEND_ADD_S, [this] { setFriend(true); });
    on(ZQ_pb::FRIEND_DELETE_S, [this] { setFriend(false); });
    on(ZQ_pb::MESSAGE_SHIELD_S, [this] { setShielded(true); });
    on(ZQ_pb::MESSAGE_CANCEL_SHIELD_S, [this] { setShielded(false); });
    // The reply to a second request has replaced the snapshot under the open page.
    on(ZQ_pb::SEE_OTHER_PLAYER_INFO_S, &ViewPlayerInfoPage::showSnapshot);
  }

  // Must be set before the snapshot is drawn, since showSnapshot reads it to decide on the
  // buttons.
  void setOnThisServer(bool onThisServer) { onThisServer_ = onThisServer; }

 private:
  // The constructor names no layout because the choice depends on the shape of the window, which
  // is looked at when the page loads.
  void onLoad() override {
    loadLayoutFile(isTabletWindow(game()) ? "ArenaViewEquipmentPopUp_ipad" : "ArenaViewEquipmentPopUp");
  }

  void onEnter() override {
    // showSnapshot compares the viewed id with the player's own, so that id has to be current.
    game().use<UserInfo>().sync();
    showSnapshot();
  }

  // Clearing the snapshot turns thisPlayerId() into 0, so whatever needs the viewed player has to
  // read it before the page is left.
  void onExit() override {
    viewed_.clearInfo();
    GameUtil::purgeCachedData(game());
  }

  int thisPlayerId() const { return viewed_.getPlayerInfo().playerid(); }

  void showSnapshot() {
    // The buttons need a player of this server, a filled snapshot and somebody other than the
    // player. An empty snapshot has the id 0, the protobuf default, and so hides them.
    const bool showButtons =
        onThisServer_ && thisPlayerId() != 0 && thisPlayerId() != game().use<UserInfo>().playerId();
    for (const char* button : {"mAddFriendNode", "mSendMessageNode", "mShieldMessageNode", "mLeaveMessageNode"}) {
      setVisible(button, showButtons);
    }
    showPlayerInfo();
    for (const EquipSlot& slot : EquipPartNames) showEquipInfo(slot);
    showFunctionButtonInfo();
  }

  void showPlayerInfo() {
    const Player_pb::RoleInfo& role = viewed_.getRoleInfo();
    showRoleSheet(*this, role);
    showRoleAvatar(*this, static_cast<int>(role.itemid()));
    // A level 30 hero reads "LV.30 " followed by the name. The title label is blanked before
    // TitleManager gets it, so no title of a player viewed earlier can linger.
    setText({{"mName", numbered("LV.", role.level()) + " " + role.name()},
             {"mPlayerId", numbered("ID :  ", thisPlayerId())},
             {"mPlayerTitle", ""}});

    const auto& titles = game().use<TitleManager>();
    titles.setLabelTitleWithBG(&node<Label>("mPlayerTitle"), viewed_.getTittleInfo().titleid());
    titles.setTitleBG(&node<Sprite>("mPlayerTitleSprite"), viewed_.getTittleInfo().titleid());
  }

  // The worn piece and its details are looked up separately: the slot tells which equipment id is
  // worn, and the details may be missing even then. The cell gets that second result as an
  // optional. The notice point stays hidden, worn or not.
  void showEquipInfo(const EquipSlot& slot) {
    const auto worn = viewed_.getRoleEquipByPart(slot.part);
    const EquipCell cell(*this, slot);
    worn ? cell.showViewed(*worn, viewed_.getEquipById(worn->equipid())) : cell.showEmpty();
    setVisible({{slot.node("Pic"), worn.has_value()}, {slot.node("Point"), false}});
  }

  void showFunctionButtonInfo() {
    setText({{"mAddFriend", viewed_.isFriendLabelStr()},
             {"mShieldMessage", viewed_.isShieldLabelStr()},
             {"mSendMessage", viewed_.isSendAllowLabelStr()}});
  }

  // A tap on an empty slot does nothing. The slot is looked up at the time of the tap, so it
  // follows a snapshot that was replaced under the open page.
  void showEquipDetail(int part) {
    const auto worn = viewed_.getRoleEquipByPart(part);
    if (worn) PageManager::viewEquipInfo(game(), PieceId{worn->equipid()});
  }

  // The opcode carries its request type, so the compiler picks the right message from the
  // argument. It works for requests that have a targetid field.
  template <class Request>
  void sendToTarget(protocol::Opcode<Request> opcode) {
    Request request;
    request.set_targetid(thisPlayerId());
    send(opcode, request);
  }

  // The two opcodes may have different request types, so the choice is made between two calls and
  // not between two arguments.
  void onAddFriend() { viewed_.isFriend() ? sendToTarget(ZQ_pb::FRIEND_DELETE_C) : sendToTarget(ZQ_pb::FRIEND_ADD_C); }

  void setFriend(bool isFriend) {
    viewed_.setIsFriend(isFriend);
    notify(isFriend ? "@AddFriendSuccess" : "@DelFriendSuccess");
    showFunctionButtonInfo();
    PageManager::refreshPage(game(), "FriendPage");
  }

  // The type field and the opcode are both chosen by the same flag and must agree: a blocked
  // player gets type 2 with the cancel opcode, any other type 1 with the shield opcode.
  void onShieldMessage() {
    Friend_pb::ZQMsgShield request;
    request.set_playerid(thisPlayerId());
    request.set_type(viewed_.isShield() ? kCancelShield : kShield);
    send(viewed_.isShield() ? ZQ_pb::MESSAGE_CANCEL_SHIELD_C : ZQ_pb::MESSAGE_SHIELD_C, request);
  }

  void setShielded(bool isShield) {
    viewed_.setIsShield(isShield);
    notify(isShield ? "@SheMsgSuccess" : "@UnSheMsgSuccess");
    showFunctionButtonInfo();
    auto& chat = game().use<ChatManager>();
    // ChatManager keeps a block list of its own, which has to follow the flag in the store.
    isShield ? chat.addShieldList(thisPlayerId()) : chat.removeShieldList(thisPlayerId());
  }

  // The chat partner is built from the snapshot and made the current one first. Closing the pages
  // comes after that, because onExit clears the snapshot and with it both the id and the role that
  // is held here by reference.
  void onSendMessage() {
    if (!viewed_.isSendAllow()) return notify("@PrivateChatLimitInvoke");
    const Player_pb::RoleInfo& role = viewed_.getRoleInfo();
    Friend_pb::MsgBoxUnit partner;
    partner.set_playerid(thisPlayerId());
    partner.set_name(role.name());
    partner.set_level(static_cast<int>(role.level()));
    partner.set_roleitemid(static_cast<int>(role.itemid()));

    auto& chat = game().use<ChatManager>();
    chat.insertPrivateMsg(thisPlayerId(), &partner, nullptr, /*isOffline=*/false, /*isNew=*/false);
    chat.setCurrentChatPerson(thisPlayerId());
    PageManager::popAllPage(game());
    PageManager::showFightPage(game());
    // The chat page is shown before it is told to turn to the private chat, where the partner set
    // above is already current.
    PageManager::refreshPage(game(), "BattlePage", "PrivateChat");
  }

  // The target is handed over before the push, so that the message page has it when it opens.
  void onLeaveMessage() {
    if (thisPlayerId() == game().use<UserInfo>().playerId()) return notify("@MessageToSelfErro");
    LeaveMsgDetail_setPlayId(game(), thisPlayerId(), viewed_.getRoleInfo().name());
    PageManager::pushPage(game(), "LeaveMessageDetailPage");
  }

  ViewPlayerInfo& viewed_;
  bool onThisServer_ = true;
};

}  // namespace

// The page is not pushed here. If it is already open, the reply redraws it through its own
// handler.
void PageManager::viewPlayerInfo(Game& game, int64_t playerId, bool flagShowButton) {
  ViewPlayerInfoPage_setPlayerId(game, playerId, flagShowButton);
  game.use<ViewPlayerInfo>().getInfo(playerId);
}

// Without an id the buttons stay hidden. The store is filled before the push because onEnter draws
// from it straight away.
void PageManager::viewCSPlayerInfo(Game& game, const Snapshot_pb::PlayerSnapshotInfo& playerInfo, bool flagShowButton,
                                   std::optional<int64_t> playerId) {
  ViewPlayerInfoPage_setPlayerId(game, playerId, flagShowButton);
  game.use<ViewPlayerInfo>().setCSInfo(playerInfo);
  pushPage(game, kPageName);
}

// The id itself is not kept: with two requests under way, only the snapshot knows who is shown.
void ViewPlayerInfoPage_setPlayerId(Game& game, std::optional<int64_t> playerId, bool /*flagShowButton*/) {
  game.use<ViewPlayerInfoPage>().setOnThisServer(playerId.has_value());
}

void addViewPlayerInfoPage(PageCatalogue& pages) { pages.add<ViewPlayerInfoPage>(kPageName); }
