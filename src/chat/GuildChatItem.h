// A typed line or a recording on the guild channel.
#pragma once

#include <string>
#include <string_view>

struct GuildChatSender {
  // A recording carries its sender as these fields, in this order, joined by "_": "1001_Rook_12_3___0_0".
  static GuildChatSender parse(std::string_view senderInfo);
  std::string toString() const;

  int playerId = 0;
  std::string name;
  int level = 0;
  int roleItemId = 0;
  std::string chatMsg;  // only of a typed line
  std::string area;     // empty when not shown
  int titleId = 0;
  int playerType = 0;
};

struct GuildChatItem {
  enum class Kind { text, voice };

  Kind chatType = Kind::text;
  std::string troopsId;  // the voice channel
  std::string voicePath;
  int voiceTime = 0;    // milliseconds
  std::string chatMsg;  // of a recording, what was recognised
  GuildChatSender voiceInfo;
};
