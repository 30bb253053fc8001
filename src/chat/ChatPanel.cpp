/*
 * Turns the battle page's chat buttons, touches and server replies into channel changes, redraws
 * and input modes. Buttons go through showChannel_, whose redraw leads back to refreshChatPage;
 * that draws the channel, then the red points, then the input mode. The current channel and the
 * battle state are shared with the page through BattleState, while messages and unread flags live
 * in ChatLists and ChatManager. Touches go either to the talk button or to the rule that opens the
 * history page.
 */
#include "chat/ChatPanel.h"

#include <cmath>

#include "battle/BattleState.h"
#include "chat/BattleChatHistoryPage.h"
#include "chat/ChatListDrawing.h"
#include "chat/ChatLists.h"
#include "chat/ChatManager.h"
#include "player/ClientSettingManager.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "runtime/Page.h"

using Const_pb::CHAT_ALLIANCE;
using Const_pb::CHAT_PERSONAL;
using Const_pb::CHAT_WORLD;

namespace {

// A touch that travels less far up or down is a tap.
constexpr float kTapTravel = 50;

}  // namespace

// The handlers capture this, so the panel must stay at its address for as long as the page can
// call them. The input line is built from page_ in the header, which needs page_ declared before
// it.
ChatPanel::ChatPanel(Page& page, std::function<void(int)> showChannel)
    : page_(page),
      game_(page.game()),
      state_(game_.use<BattleState>()),
      showChannel_(std::move(showChannel)),
      talk_(page) {
  page.on("onChatContent", [this] { input_.onChatContent(); });
  page.on("onMsgSend", [this] { input_.onSendMsg(state_.currentChanel); });
  page.on("onWorldChannelBtn", [this] { onWorldChannel(); });
  page.on("onGuildChannelBtn", [this] { onGuildChannel(); });
  page.on("onPersonalChannelBtn", [this] { onPersonalChannel(); });
  page.on("onSee", [this] { onViewPlayerInPrivate(); });
  page.on("onTextInput", [this] { setChatType(InputMode::text); });
  page.on("onSpeechSound", [this] { onSpeechSound(); });
  page.on("onExpressionBtn", [this] { onExpressionBtn(); });
  page.on(ZQ_pb::MESSAGE_LIST_S, [this](const Friend_pb::ZQMsgListInfo& reply) { takeOfflineMessages(reply); });
}

void ChatPanel::initNode() {
  input_.refreshChatClose();
  page_.node<TouchLayer>("mSpeakHistoryLayer").setTouchHandler([this](const Touch& touch) {
    onVoiceChatMenuHandler(touch);
  });
}

void ChatPanel::onExecute(double seconds) {
  input_.advance(seconds);
  talk_.Execute();
}

bool ChatPanel::obey(const std::string& command) {
  if (command == "ChatCloseSwitch") {
    input_.refreshChatClose();
    return true;
  }
  if (command.find("ChatFace") == command.npos) return false;
  // The face picker sends "ChatFace_/12/" for a choice, which splits into "ChatFace" and "/12/",
  // and plain "ChatFace" when it closes. The second form adds no face and only ends the selection.
  const auto pieces = common::split(command, "_");
  if (pieces.size() > 1 && !pieces[1].empty()) input_.addFaceToInputContent(pieces[1]);
  state_.isSelectChat = false;
  return true;
}

void ChatPanel::onWorldChannel() {
  if (!isOn(CHAT_WORLD)) showChannel_(CHAT_WORLD);
}

void ChatPanel::onGuildChannel() {
  if (isOn(CHAT_ALLIANCE)) return;
  if (!state_.AllianceOpen) return page_.notify("@NotInAllianceMember");
  showChannel_(CHAT_ALLIANCE);
}

void ChatPanel::onPersonalChannel() {
  auto& chats = game_.use<ChatManager>();
  // An unread partner other than the current one comes first. Without one, a press on the open
  // private channel leads to the history page, a press from elsewhere returns to the current
  // partner, and with no current partner the history page opens, on its history tab if there are
  // no boxes at all.
  if (const auto unread = chats.hasNewMsgInBox()) {
    const bool awaitsMessages = openPrivateChat(game_, *unread);
    // While offline messages are on their way the channel stays as it is; takeOfflineMessages
    // switches to the private one when they arrive.
    showChannel_(awaitsMessages ? state_.currentChanel : CHAT_PERSONAL);
  } else if (isOn(CHAT_PERSONAL)) {
    onChatHistory(false);
  } else if (chats.curChatPerson()) {
    showChannel_(CHAT_PERSONAL);
  } else {
    onChatHistory(chats.getMsgBoxSize() == 0);
  }
}

void ChatPanel::onViewPlayerInPrivate() {
  const auto partnerId = game_.use<ChatManager>().getCurrentChatId();
  if (isOn(CHAT_PERSONAL) && partnerId != 0) PageManager::viewPlayerInfo(game_, partnerId, true);
}

void ChatPanel::onSpeechSound() {
  // Voice needs both the guild channel and the player's setting, and each refusal has its own
  // notice.
  if (!isOn(CHAT_ALLIANCE)) return page_.notify("@VoiceChatNotExit");
  if (!isUseVoiceChat()) return page_.notify("@VoiceChatClose");
  setChatType(InputMode::voice);
}

void ChatPanel::onExpressionBtn() {
  setChatType(InputMode::text);
  PageManager::pushPage(game_, "ChatFacePage");
  // While this is set and voice chat is on, touches go to the talk button's rule, so a tap doesn't
  // open the history behind the picker. obey clears it.
  state_.isSelectChat = true;
}

void ChatPanel::takeOfflineMessages(const Friend_pb::ZQMsgListInfo& reply) {
  for (const auto& message : reply.friendmsgs()) {
    // No partner data comes with these messages, so a sender must already have a box; otherwise
    // insertPrivateMsg logs a warning and drops the message.
    game_.use<ChatManager>().insertPrivateMsg(message.senderid(), nullptr, &message, false);
  }
  // An empty reply leaves the player on the channel they are on.
  if (!reply.friendmsgs().empty()) showChannel_(CHAT_PERSONAL);
}

void ChatPanel::refreshChatPage() {
  page_.setVisible("mSeeNode", isOn(CHAT_PERSONAL));
  // In this state isOn is false for every channel, so the list is emptied and nothing else is
  // redrawn.
  if (state_.inBattleOrChat()) return page_.list("mChatContent").clear();
  drawChannel();
  // Must follow drawChannel, which marks the current private box as read. hasNewMsgWithoutCur
  // counts that box too, so in the other order its prompt would stay lit.
  refreshRedPointInChat();
  setChatType(chatType());
}

void ChatPanel::drawChannel() {
  if (isOn(CHAT_ALLIANCE)) {
    page_.setText("mBattleStatisticsName", page_.text("@LeagueChat"));
    refreshLeagueChatPage(page_);
  } else if (isOn(CHAT_PERSONAL)) {
    if (const auto* box = game_.use<ChatManager>().curChatPerson()) {
      page_.setText("mBattleStatisticsName", box->chatUnit.name());
      // Whichever way the player came here, the box is now read and its offline messages are due.
      openPrivateChat(game_, box->chatUnit.playerid());
    }
    refreshPrivateChatPage(page_);
  } else {
    page_.setText("mBattleStatisticsName", page_.text("@WorldChat"));
    refreshWorldChatPage(page_);
  }
  page_.setSelected({{"mWorldChannelBtn", isOn(CHAT_WORLD)},
                     {"mGuildChannelBtn", isOn(CHAT_ALLIANCE)},
                     {"mPersonalChannelBtn", isOn(CHAT_PERSONAL)}});
}

void ChatPanel::refreshRedPointInChat() {
  auto& lists = game_.use<ChatLists>();
  if (isOn(CHAT_WORLD)) lists.hasNewWorldChatComing = false;
  // Without an open alliance the channel can't be entered to clear its point, so the point is put
  // out here.
  if (isOn(CHAT_ALLIANCE) || !state_.AllianceOpen) lists.hasNewMemberChatComing = false;
  page_.setVisible({{"mWorldChannelPointNode", lists.hasNewWorldChatComing},
                    {"mGuildChannelPointNode", lists.hasNewMemberChatComing},
                    {"mPersonalChannelPromptNode", game_.use<ChatManager>().hasNewMsgWithoutCur()}});
}

void ChatPanel::setChatType(InputMode mode) {
  // The wish is remembered even when voice chat is switched off. The controls then show text, and
  // voice returns once the setting is on again.
  if (isOn(CHAT_ALLIANCE)) guildMode_ = mode;
  const bool talks = mode == InputMode::voice && isUseVoiceChat();
  page_.setVisible({{"mSpeechSoundBtn", !talks}, {"mTextInputBtn", talks}, {"mPressTalkNode", talks}});
}

ChatPanel::InputMode ChatPanel::chatType() const { return isOn(CHAT_ALLIANCE) ? guildMode_ : InputMode::text; }

// It hears every touch of the battle page, on either panel. A gesture stays with the rule that it began under.
void ChatPanel::onVoiceChatMenuHandler(const Touch& touch) {
  // Comes before the choice of rule, so the flag also falls when the talk button takes the end of
  // the gesture.
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) state_.chatPageInMove = false;
  const bool isForVoice = isUseVoiceChat() && (isOn(CHAT_ALLIANCE) || state_.isSelectChat);
  // A held talk button keeps receiving touches after the channel or setting has changed, so that
  // it still hears the release.
  if (!isForVoice && !talk_.isHeld()) return onTouchHistoryLayerHandler(touch);
  const Node& button = page_.node("mPressTalk");
  // A hidden button never counts as hit, though the touch phase is still passed on.
  talk_.handleTouch(touch.phase, button.isShown() && button.containsWorldPoint(touch.location));
}

void ChatPanel::onTouchHistoryLayerHandler(const Touch& touch) {
  if (touch.phase == TouchPhase::Moved) state_.chatPageInMove = true;
  // Only vertical travel counts: from y 300 to 340 is 40 and a tap, to 350 is 50 and not one.
  if (touch.phase != TouchPhase::Ended || std::abs(touch.location.y - touch.startLocation.y) >= kTapTravel) return;
  const Rect band = page_.node("mChatContent").worldBounds();
  // Only the height is compared with the chat content, so a tap beside it at the same height
  // counts too. From the private channel it opens the other tab.
  if (touch.location.y >= band.y && touch.location.y <= band.top()) onChatHistory(!isOn(CHAT_PERSONAL));
}

void ChatPanel::onChatHistory(bool isHistory) {
  if (state_.inBattleOrChat()) return;
  // The tab is set before the page is pushed, so that the page can open on it.
  BattleChatHistoryPage_setTabIsHistory(game_, isHistory);
  PageManager::pushPage(game_, "BattleChatHistoryPage");
}

// False for every channel during battle or on the other panel, whatever currentChanel holds.
bool ChatPanel::isOn(int channel) const { return !state_.inBattleOrChat() && state_.currentChanel == channel; }

bool ChatPanel::isUseVoiceChat() const { return game_.use<ClientSettingManager>().isUseVoiceChat(); }
