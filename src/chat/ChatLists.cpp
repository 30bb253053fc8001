/*
 * Sorts incoming public chat lines by type into two bounded lists and raises the flags behind the
 * chat panel's red points. Alliance lines only raise flags here.
 */
#include "chat/ChatLists.h"

#include "chat/VoiceChatManager.h"
#include "config/GameConfig.h"
#include "protobuf/Const_pb.h"
#include "runtime/Game.h"

namespace {

// The cap is applied before the line goes in, so a full list holds one line more than it.
void append(std::deque<Chat_pb::ZQChatMsg>& list, const Chat_pb::ZQChatMsg& line) {
  if (std::ssize(list) > GameConfig::ChatMsgMaxSize) list.pop_front();
  list.push_back(line);
}

}  // namespace

void ChatLists::receive(const Chat_pb::ZQChatMsg& line) {
  switch (line.type()) {
    case Const_pb::CHAT_WORLD:
      // The line that enters an empty world list lights nothing; the second and later ones do.
      if (!worldChatList.empty()) hasNewChatComing = hasNewWorldChatComing = true;
      append(worldChatList, line);
      break;
    case Const_pb::CHAT_ALLIANCE:
      hasNewChatComing = hasNewMemberChatComing = true;
      break;
    case Const_pb::CHAT_BROADCAST:
      hasNewChatComing = hasNewWorldChatComing = true;
      append(worldChatList, line);
      break;
    case Const_pb::WORLD_BROADCAST:
      // Marquee lines light no red point.
      append(worldBroadCastList, line);
      break;
  }
}

void ChatList_Reset(Game& game) {
  auto& lists = game.use<ChatLists>();
  lists.worldChatList.clear();
  lists.worldBroadCastList.clear();
  // The guild messages live in the voice chat manager, so a reset has to empty them there.
  game.use<VoiceChatManager>().guildChatMessageList.clear();
}
