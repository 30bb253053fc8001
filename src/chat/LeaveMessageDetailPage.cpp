/*
 * Shows the conversation with one partner and sends messages to them. The partner must be set
 * before the page opens, since entering it draws the cached messages and requests the full list
 * for that id. The reply replaces the cache, while pushed messages and the player's own are
 * appended to it, and each of these redraws the list. Typing and sending are two steps joined by
 * pendingText_.
 */
#include "chat/LeaveMessageDetailPage.h"

#include <algorithm>

#include "chat/SendCooldown.h"
#include "dialogs/HelpPage.h"
#include "host/scene/Layout.h"
#include "host/scene/ScrollView.h"
#include "host/services/GameMaths.h"
#include "host/services/RestrictedWord.h"
#include "player/RoleManager.h"
#include "player/UserInfo.h"
#include "protobuf/Msg.pb.h"
#include "runtime/Page.h"

namespace {

using namespace GameConfig::Default;
using Msg_pb::MsgInfo;

// What a bubble is larger than its text, and a row than its bubble.
constexpr Size kBubbleMargin{28, 24};
constexpr float kRowMargin = 12;

void drawBubble(Row& row, const MsgInfo& message) {
  row.setText("mMessage", GameMaths::stringAutoReturnForScript(message.content(), LeaveMsgDetailLenCount));
  row.setImage("mHeroPic", RoleManager::getIconById(row.game(), message.roleid()));

  // Measured only after the text is set, because the bubble and then the row are sized from it.
  const Size text = row.node("mMessage").contentSize();
  Node& bubble = row.node("mScale9Sprite");
  // The layout's size is the minimum. A text of 200 by 40 needs a bubble of 228 by 64, and that
  // bubble a row at least 76 high.
  bubble.setContentSize({std::max(bubble.contentSize().width, text.width + kBubbleMargin.width),
                         std::max(bubble.contentSize().height, text.height + kBubbleMargin.height)});
  row.setHeight(std::max(row.layout().contentSize().height, bubble.contentSize().height + kRowMargin));
}

class LeaveMessageDetailPage final : public Page {
 public:
  explicit LeaveMessageDetailPage(Game& game)
      : Page(game, "LeaveMessageDetailPage", {.layoutFile = "MessageChatPopUp"}) {
    on("onClose", &LeaveMessageDetailPage::close);
    on("onChat", [this] { askInput("", &LeaveMessageDetailPage::takeText); });
    on("onConfirm", &LeaveMessageDetailPage::sendText);
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_LEAVEMSG_DETAIL); });
    on(ZQ_pb::SEE_PLAYER_MSG_S, &LeaveMessageDetailPage::takeConversation);
    on(ZQ_pb::NEW_MSG_SYNC_S, [this](const Msg_pb::ZQNewMsgSyncS& push) {
      // Messages from other senders are ignored here, as the list holds one conversation.
      if (push.has_onemsg() && push.onemsg().sourceplayerid() == partnerId_) append(push.onemsg());
    });
  }

  void setPartner(std::int64_t playerId, std::string playerName) {
    // Choosing the same partner again keeps the messages, so the page has something to show until
    // the reply comes.
    if (playerId != partnerId_) LeaveMessageDetailPageCacheInfo.clear();
    partnerId_ = playerId;
    partnerName_ = std::move(playerName);
  }

  void reset() {
    setPartner(0, "");
    // setPartner clears only when the id changes, so a cache held under id 0 needs this.
    LeaveMessageDetailPageCacheInfo.clear();
    pendingText_.clear();
  }

 private:
  void onEnter() override {
    user_.sync();
    // Text that was typed but not sent doesn't survive reopening the page, and the label returns
    // to its prompt.
    pendingText_.clear();
    setText({{"mName", partnerName_}, {"mChat", text("@InputNull")}});
    showMessages();

    Msg_pb::ZQSeePlayerMsg request;
    request.set_playerid(partnerId_);
    send(ZQ_pb::SEE_PLAYER_MSG_C, request);
  }

  void onExecute() override { cooldown_.advance(*this, frameTime()); }

  void takeConversation(const Msg_pb::ZQSeePlayerMsgRet& reply) {
    // The server's list replaces everything, including the local copies that sendText made.
    LeaveMessageDetailPageCacheInfo = copyOf(reply.msg());
    // Sorted by id to put the oldest first; messages with equal ids keep the reply's order.
    std::ranges::stable_sort(LeaveMessageDetailPageCacheInfo, {}, &MsgInfo::msgid);
    showMessages();
  }

  void append(const MsgInfo& message) {
    LeaveMessageDetailPageCacheInfo.push_back(message);
    showMessages();
  }

  void showMessages() {
    std::vector<std::string> layouts;
    for (const MsgInfo& message : LeaveMessageDetailPageCacheInfo) {
      const bool isOwn = message.sourceplayerid() == user_.playerId();
      // One layout for each message in cache order, so the row index below finds the right
      // message.
      layouts.emplace_back(isOwn ? "MessageChatRightContent" : "MessageChatLeftContent");
    }
    ListView& bubbles = list("mContent");
    bubbles.showMixed(layouts, [this](Row& row) { drawBubble(row, LeaveMessageDetailPageCacheInfo.at(row.index())); },
                      {.plain = true});
    // The newest message is at the bottom, so each redraw ends there.
    bubbles.scrollView().scrollToBottom();
  }

  void takeText(const std::string& typed) {
    // Empty input gets the same notice as forbidden characters. Any refusal here leaves the
    // previously typed text pending.
    if (typed.empty() || GameMaths::isStringHasUTF8mb4(typed)) return notify("@NameHaveForbbidenChar");
    const std::string masked = game().host().restrictedWords().filterWordSentence(typed);
    // The limit applies to the masked text, since that is what will be sent.
    if (GameMaths::calculateStringCharacters(masked) > LeaveMsgCount) return notify("@LeaveMsgNum", LeaveMsgCount);
    pendingText_ = masked;
    // The label shows only the beginning; pendingText_ keeps the whole message for sending.
    setText("mChat", GameMaths::getStringSubCharacters(masked, 0, LeaveMsgConfirmCount));
  }

  void sendText() {
    if (pendingText_.empty()) return notify("@InputNull");
    // Started only once there is something to send, so an empty press costs no waiting time.
    cooldown_.start();

    Msg_pb::ZQSendMsgToOthers request;
    request.set_recvplayerid(partnerId_);
    request.set_content(pendingText_);
    send(ZQ_pb::SEND_PLAYER_MSG_C, request, Wait::no);

    // The server doesn't echo a message to its writer.
    MsgInfo copy;
    // A provisional id, one above the number of messages held: with four in the list the copy gets
    // 5. It lasts until the next reply replaces the cache.
    copy.set_msgid(static_cast<int>(LeaveMessageDetailPageCacheInfo.size()) + 1);
    copy.set_sourceplayerid(user_.playerId());
    // Takes the text and empties pendingText_ in one step, so a second press finds nothing to
    // send. The request has already been given the text above.
    copy.set_content(std::exchange(pendingText_, {}));
    copy.set_roleid(user_.roleItemId());
    copy.set_msgtime("0");
    append(copy);
    setText("mChat", "");
  }

  UserInfo& user_ = game().use<UserInfo>();
  std::int64_t partnerId_ = 0;
  std::string partnerName_;
  std::string pendingText_;
  // The conversation with this partner, oldest first. It shows until the next reply comes.
  std::vector<MsgInfo> LeaveMessageDetailPageCacheInfo;
  SendCooldown cooldown_{{.label = "mChat", .button = "mChatBtn", .promptKey = "@InputNull"}};
};

}  // namespace

void LeaveMsgDetail_setPlayId(Game& game, std::int64_t playerId, std::string playerName) {
  game.use<LeaveMessageDetailPage>().setPartner(playerId, std::move(playerName));
}

void LeaveMessageDetailPage_reset(Game& game) {
  // If the page object doesn't exist there is nothing to reset.
  if (auto* page = game.find<LeaveMessageDetailPage>()) page->reset();
}

void addLeaveMessageDetailPage(PageCatalogue& pages) { pages.add<LeaveMessageDetailPage>("LeaveMessageDetailPage"); }
