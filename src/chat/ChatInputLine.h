// The chat panel's input line: what has been typed, and how it goes out on each channel.
#pragma once

#include <string>
#include <string_view>

#include "chat/SendCooldown.h"

class Page;

class ChatInputLine {
 public:
  explicit ChatInputLine(Page& page) : page_(page) {}

  void onChatContent();
  void addFaceToInputContent(std::string_view faceCode);
  void onSendMsg(int channel);
  // Shows the prompt, or that the player has closed the chat.
  void refreshChatClose();
  void advance(double seconds);
  void clear();

 private:
  void onInputboxEnter(const std::string& typed);
  void sendToWorld(const std::string& text);
  void sendToPartner(const std::string& text);
  bool isChatClosed() const;

  Page& page_;
  std::string UserTypeContent;
  // Only the world channel starts it.
  SendCooldown cooldown_{{.label = "mChatLabe", .button = "mMsgSendBtn", .promptKey = "@ChatLabe"}};
};
