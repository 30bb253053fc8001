// The guild channel's items, and the client's side of the voice service: `game.use<VoiceChatManager>()`.
// It answers the service's callbacks from the moment it is made.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "chat/GuildChatItem.h"

class Game;
class VoiceService;
struct VoiceMessage;
struct VoiceRecording;
struct VoiceResult;
namespace Chat_pb {
class ZQChatMsg;
}

class VoiceChatManager {
 public:
  explicit VoiceChatManager(Game& game);

  // Joins the voice channel of the present guild, leaving any other first.
  void login();
  // Counts as logged out at once, without waiting for the service.
  void logout();
  bool isLogin() const { return isLogin_; }
  std::string getGuildSeq() const;
  // Tells the service whether the player's settings ask for recordings, or only for their recognised text.
  void setSupportVoiceAndTxt() const;

  // The line joins the list when the server pushes it back.
  void sendMessage(std::string_view text) const;
  void receiveMessage(const Chat_pb::ZQChatMsg& line);
  // The player as the sender of a recording.
  GuildChatSender fillPlayerInfo() const;

  std::deque<GuildChatItem> guildChatMessageList;  // oldest first
  std::string playerArea;

 private:
  void onLoginResult(const VoiceResult& result);
  void onLogoutResult(const VoiceResult& result);
  void onSendResult(const VoiceResult& result);
  void onVoiceMessage(const VoiceMessage& message);
  void onOwnRecording(const VoiceRecording& recording);
  void add(GuildChatItem item);
  bool isTextOnly() const;

  Game& game_;
  VoiceService& service_;
  std::string channel_;  // of the last log-in
  bool isLogin_ = false;
};

void VoiceChatManager_resetData(Game& game);
void VoiceChatManager_resetDataForSamePlayer(Game& game);
