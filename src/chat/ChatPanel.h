// The chat half of the battle page: three channels with their red points, the input line and the talk button.
#pragma once

#include <functional>
#include <string>

#include "chat/ChatInputLine.h"
#include "chat/PushToTalk.h"

class Page;
struct BattleState;
namespace Friend_pb {
class ZQMsgListInfo;
}

class ChatPanel {
 public:
  // Takes the page's chat events. `showChannel` brings this panel to the front on a channel, and redraws the page.
  ChatPanel(Page& page, std::function<void(int channel)> showChannel);

  // On enter.
  void initNode();
  void onExecute(double seconds);
  // Carries out a refresh command of the chat's own; false for any other.
  bool obey(const std::string& command);
  void refreshChatPage();
  // Another player has logged in.
  void resetData() { input_.clear(); }

 private:
  enum class InputMode { voice = 1, text };

  void onWorldChannel();
  void onGuildChannel();
  void onPersonalChannel();
  void onViewPlayerInPrivate();
  void onSpeechSound();
  void onExpressionBtn();
  void takeOfflineMessages(const Friend_pb::ZQMsgListInfo& reply);

  void drawChannel();
  void refreshRedPointInChat();
  void setChatType(InputMode mode);
  InputMode chatType() const;

  void onVoiceChatMenuHandler(const Touch& touch);
  void onTouchHistoryLayerHandler(const Touch& touch);
  void onChatHistory(bool isHistory);

  bool isOn(int channel) const;
  bool isUseVoiceChat() const;

  Page& page_;
  Game& game_;
  BattleState& state_;
  std::function<void(int channel)> showChannel_;
  ChatInputLine input_{page_};
  PushToTalk talk_;
  // The guild channel comes back in the mode last used on it. The others always take text.
  InputMode guildMode_ = InputMode::voice;
};
