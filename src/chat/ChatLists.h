// The public chat lines that have arrived, oldest first, and the red points of the chat panel.
#pragma once

#include <deque>

#include "protobuf/Chat.pb.h"

class Game;

struct ChatLists {
  // Files a line by its type and lights the points that go with it.
  void receive(const Chat_pb::ZQChatMsg& line);

  std::deque<Chat_pb::ZQChatMsg> worldChatList;       // world chat and system broadcasts
  std::deque<Chat_pb::ZQChatMsg> worldBroadCastList;  // the queue of the main screen's marquee

  // The chat panel clears these when the player looks.
  bool hasNewChatComing = false;
  bool hasNewWorldChatComing = false;
  bool hasNewMemberChatComing = false;
};

// Empties the lists; the red points stay.
void ChatList_Reset(Game& game);
