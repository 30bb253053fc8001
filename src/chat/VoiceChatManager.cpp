/*
 * Keeps the latest items of the guild chat and ties them to the voice service. Text goes out
 * through the game server and is listed when it comes back by receiveMessage, while recordings are
 * listed straight from the service's callbacks. Logging in is a request whose success arrives
 * later in onLoginResult, and isLogin_ guards against joining the same channel twice. The player's
 * text-only setting decides whether a recording is listed as voice or sent as a chat line.
 */
#include "chat/VoiceChatManager.h"

#include "battle/BattleState.h"
#include "chat/ChatLists.h"
#include "chat/ChatText.h"
#include "config/GameConfig.h"
#include "host/Diagnostics.h"
#include "host/Log.h"
#include "host/net/GamePrecedure.h"
#include "host/services/VoiceService.h"
#include "player/TitleManager.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"
#include "runtime/Send.h"

namespace {

constexpr size_t kMaxGuildItems = 20;

std::string_view platformText(Game& game) {
  switch (common::targetPlatform(game)) {
    case common::platform::PLATFORM_ANDROID:
      return "android";
    case common::platform::PLATFORM_IOS:
      return "ios";
    default:
      return "";
  }
}

void redraw(Game& game) { PageManager::refreshPage(game, "BattlePage"); }

}  // namespace

VoiceChatManager::VoiceChatManager(Game& game) : game_(game), service_(game.host().voice()) {
  // Wraps a member function as a callback that runs under diagnostics().protect. The callbacks
  // hold `this`, so the manager must live for as long as the service may call them.
  const auto callback = [this](auto member) {
    return [this, member](const auto& record) {
      game_.host().diagnostics().protect("VoiceChatManager", [&] { (this->*member)(record); });
    };
  };
  service_.VoiceChat_NotifyLoginResult = callback(&VoiceChatManager::onLoginResult);
  service_.VoiceChat_NotifyLougoutResult = callback(&VoiceChatManager::onLogoutResult);
  service_.VoiceChat_NotifyVoiceMessage = callback(&VoiceChatManager::onVoiceMessage);
  service_.VoiceChat_VoiceAndTextInfo = callback(&VoiceChatManager::onOwnRecording);
  service_.VoiceChat_BdMineTxtMsg = callback(&VoiceChatManager::onOwnRecording);
  service_.VoiceChat_SendTextMessage = callback(&VoiceChatManager::onSendResult);
}

void VoiceChatManager::login() {
  const std::string channel = getGuildSeq();
  if (isLogin_ && channel == channel_) return logInfo("already in the voice channel");
  logout();
  channel_ = channel;
  service_.login(channel);
}

void VoiceChatManager::logout() {
  // The service is told only if a log-in was confirmed, so a second call does nothing.
  if (std::exchange(isLogin_, false)) service_.logout();
}

// On Android, with server 3 and alliance 120, this gives "android_3_120"; a platform other than
// Android and iOS gives "_3_120". A change of guild changes the name, which is how login() notices
// it.
std::string VoiceChatManager::getGuildSeq() const {
  return fmt::format("{}_{}_{}", platformText(game_), game_.host().procedure().getServerID(),
                     game_.use<BattleState>().AllianceId);
}

void VoiceChatManager::setSupportVoiceAndTxt() const { service_.setSupportVoiceAndTxt(!isTextOnly()); }

bool VoiceChatManager::isTextOnly() const { return game_.use<UserInfo>().stateInfo().onlytext() != 0; }

void VoiceChatManager::sendMessage(std::string_view text) const {
  Chat_pb::ZQSendChat request;
  request.set_chatmsg(filterChatText(game_, text));
  request.set_chattype(Const_pb::CHAT_ALLIANCE);
  common::sendPacket(game_, ZQ_pb::SEND_CHAT_C, request, Wait::no);
}

// Lists the line without redrawing, unlike the two paths that add a recording.
void VoiceChatManager::receiveMessage(const Chat_pb::ZQChatMsg& line) {
  add({.chatMsg = line.chatmsg(),
       .voiceInfo = {line.playerid(), line.name(), line.level(), line.roleitemid(), line.chatmsg(), line.area(),
                     line.titleid(), line.playertype()}});
}

// Syncs the user before reading from it. The area stays empty unless the player has chosen to show
// it.
GuildChatSender VoiceChatManager::fillPlayerInfo() const {
  auto& user = game_.use<UserInfo>();
  user.sync();
  return {.playerId = user.playerId(),
          .name = user.name(),
          .level = user.level(),
          .roleItemId = user.roleItemId(),
          .area = user.stateInfo().showarea() == 1 ? playerArea : "",
          .titleId = game_.use<TitleManager>().myNowTitleId()};
}

void VoiceChatManager::onLoginResult(const VoiceResult& result) {
  if (result.result != 0) return MessageBoxPage::Msg_Box_Lan(game_, "@VoiceChatLoginFaild");
  isLogin_ = true;
  // Passes the player's setting on as soon as the log-in is confirmed.
  setSupportVoiceAndTxt();
}

void VoiceChatManager::onLogoutResult(const VoiceResult& result) {
  if (result.result == 0) isLogin_ = false;
}

void VoiceChatManager::onSendResult(const VoiceResult& result) {
  if (result.result != 0) MessageBoxPage::Msg_Box(game_, result.msg);
}

void VoiceChatManager::onVoiceMessage(const VoiceMessage& message) {
  // Without the sender's details there is nothing to parse into a GuildChatSender, so the message
  // is dropped.
  if (message.voiceInfo.empty()) return;
  game_.use<ChatLists>().hasNewMemberChatComing = true;
  add({GuildChatItem::Kind::voice, message.troopsId, message.voicePath, message.voiceTime, message.text,
       GuildChatSender::parse(message.voiceInfo)});
  redraw(game_);
}

// The player's setting decides what is read, whichever callback brought the record.
void VoiceChatManager::onOwnRecording(const VoiceRecording& recording) {
  if (isTextOnly()) {
    // Recognised text that is blank is not sent. The rest isn't listed here, since it returns from
    // the server like a typed line.
    if (!common::trim(recording.txtMsg).empty()) sendMessage(recording.txtMsg);
  } else if (recording.result != 0) {
    MessageBoxPage::Msg_Box(game_, recording.msg);
    logInfo("a recording failed: joining the voice channel again");
    // Needed before login(), which would otherwise find the same channel still marked as joined
    // and return at once.
    logout();
    login();
  } else if (recording.voiceDuration > GameConfig::VoiceChat::minMillseconds) {
    add({GuildChatItem::Kind::voice, getGuildSeq(), recording.voiceUrl, recording.voiceDuration, recording.text,
         fillPlayerInfo()});
    redraw(game_);
  }
}

void VoiceChatManager::add(GuildChatItem item) {
  // Makes room first: with 20 items held, the oldest goes and the new one brings the list back to
  // 20.
  if (guildChatMessageList.size() >= kMaxGuildItems) guildChatMessageList.pop_front();
  guildChatMessageList.push_back(std::move(item));
}

void VoiceChatManager_resetData(Game& game) {
  auto& voice = game.use<VoiceChatManager>();
  voice.guildChatMessageList.clear();
  voice.playerArea.clear();
  // Comes last because it redraws the page, which should find the list already empty.
  VoiceChatManager_resetDataForSamePlayer(game);
}

void VoiceChatManager_resetDataForSamePlayer(Game& game) {
  game.use<VoiceChatManager>().logout();
  redraw(game);
}
