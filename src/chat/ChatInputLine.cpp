/*
 * Keeps the typed text in UserTypeContent and shows it in the label "mChatLabe". Text comes in
 * from the input box, where it is checked, masked and cut, or as face codes from the picker.
 * onSendMsg filters it once more, sends it by the channel's own route and clears the line. advance
 * has to be called regularly for the cooldown after a world message to run.
 */
#include "chat/ChatInputLine.h"

#include "chat/ChatManager.h"
#include "chat/ChatText.h"
#include "chat/VoiceChatManager.h"
#include "host/services/GameMaths.h"
#include "host/services/RestrictedWord.h"
#include "player/TitleManager.h"
#include "player/UserInfo.h"
#include "protobuf/Chat.pb.h"
#include "protobuf/Const_pb.h"
#include "protobuf/Player.pb.h"
#include "runtime/Page.h"

namespace {

constexpr int kCharactersPerLine = 20;

}  // namespace

void ChatInputLine::onChatContent() {
  page_.askInput(UserTypeContent, [this](const std::string& typed) { onInputboxEnter(typed); });
}

void ChatInputLine::onInputboxEnter(const std::string& typed) {
  // Empty input keeps the text typed before.
  if (typed.empty()) return;
  // Text with four-byte characters is refused whole, and the label goes back to the prompt while
  // UserTypeContent stays unchanged.
  if (GameMaths::isStringHasUTF8mb4(typed)) {
    page_.setText("mChatLabe", page_.text("@ChatLabe"));
    return page_.notify("@NameHaveForbbidenChar");
  }
  const std::string masked = page_.game().host().restrictedWords().filterWordSentence(typed);
  // The limit is worked out from the masked text and applied to it, because masking may change the
  // length.
  UserTypeContent = GameMaths::getStringSubCharacters(masked, 0, chatLengthLimit(masked));
  page_.setText("mChatLabe", GameMaths::stringAutoReturnForScript(UserTypeContent, kCharactersPerLine));
}

void ChatInputLine::addFaceToInputContent(std::string_view faceCode) {
  // A face code is added whole or not at all, since a cut code would no longer name a face.
  if (GameMaths::calculateStringCharacters(UserTypeContent) < chatLengthLimit(UserTypeContent))
    UserTypeContent += faceCode;
  page_.setText("mChatLabe", UserTypeContent);
}

void ChatInputLine::onSendMsg(int channel) {
  Game& game = page_.game();
  // The refusals return before clear(), so the player keeps the typed text and can send it later.
  if (isChatClosed()) return page_.notify("@AlreadyCloseChat");
  if (common::trim(UserTypeContent).empty()) return page_.notify("@PleaseEnterWordFirst");

  const std::string text = filterChatText(game, UserTypeContent);
  if (channel == Const_pb::CHAT_PERSONAL) {
    // A new log-in forgets the partner, and leaves the channel.
    if (!game.use<ChatManager>().curChatPerson()) return page_.notify("@ChatChoosePartner");
    sendToPartner(text);
  } else if (channel == Const_pb::CHAT_ALLIANCE) {
    game.use<VoiceChatManager>().sendMessage(text);
  } else {
    sendToWorld(text);
  }
  clear();
}

void ChatInputLine::sendToWorld(const std::string& text) {
  Chat_pb::ZQSendChat request;
  request.set_chatmsg(text);
  request.set_chattype(Const_pb::CHAT_WORLD);
  page_.send(ZQ_pb::SEND_CHAT_C, request, Wait::no);
  cooldown_.start();
}

void ChatInputLine::sendToPartner(const std::string& text) {
  Game& game = page_.game();
  auto& chats = game.use<ChatManager>();
  // curChatPerson() must not be null here, which onSendMsg checks beforehand. The partner is
  // copied, so the values below don't depend on the store while insertPrivateMsg changes it.
  const Friend_pb::MsgBoxUnit partner = chats.curChatPerson()->chatUnit;
  Friend_pb::ZQSendMessage request;
  request.set_targetid(partner.playerid());
  request.set_message(text);
  page_.send(ZQ_pb::MESSAGE_SEND_C, request, Wait::no);

  // Unlike a public line, it isn't pushed back to its writer.
  Friend_pb::FriendMsg copy;
  copy.set_senderid(game.use<UserInfo>().playerId());
  copy.set_sendername(game.use<UserInfo>().name());
  copy.set_receiveid(partner.playerid());
  copy.set_receivename(partner.name());
  copy.set_msgtype(Const_pb::FriendChatMsgType::PLAYER_MSG);
  copy.set_message(text);
  copy.set_titleid(game.use<TitleManager>().myNowTitleId());
  // The message is filed before the refresh, so the redraw already finds it.
  chats.insertPrivateMsg(partner.playerid(), nullptr, &copy, false, false);
  PageManager::refreshPage(game, "BattlePage", "PrivateChat");
}

void ChatInputLine::refreshChatClose() {
  page_.setText("mChatLabe", page_.text(isChatClosed() ? "@AlreadyCloseChat" : "@ChatLabe"));
}

void ChatInputLine::advance(double seconds) { cooldown_.advance(page_, seconds); }

void ChatInputLine::clear() {
  UserTypeContent.clear();
  // The text is dropped even when the page isn't loaded; just the label has to wait for its nodes.
  if (page_.isLoaded()) page_.setText("mChatLabe", page_.text("@ChatLabe"));
}

bool ChatInputLine::isChatClosed() const { return page_.game().use<UserInfo>().stateInfo().chatclose() > 0; }
