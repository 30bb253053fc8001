/*
 * Takes chat pushes and files them in shared state: public lines go to ChatLists, private messages
 * and shields to ChatManager, and guild lines to VoiceChatManager as well. The pages read from
 * there, so a handler stores first and then asks for a redraw, if it asks for one.
 */
#include "chat/ChatHandlers.h"

#include "chat/ChatLists.h"
#include "chat/ChatManager.h"
#include "chat/VoiceChatManager.h"
#include "config/GameConfig.h"
#include "host/Log.h"
#include "protobuf/Const_pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/HostValues.h"
#include "runtime/PageManager.h"

void onReceiveChatMsg(Game& game, const Chat_pb::ZQPushChat& push) {
  for (const auto& line : push.chatmsg()) {
    // A shielded player's line is dropped before it reaches either store.
    if (game.use<ChatManager>().isInShield(line.playerid())) continue;
    game.use<ChatLists>().receive(line);
    if (line.type() == Const_pb::CHAT_ALLIANCE) game.use<VoiceChatManager>().receiveMessage(line);
  }
  // One redraw serves the whole batch.
  PageManager::refreshPage(game, "BattlePage");
}

void onReceiveOfflineMessageBox(Game& game, const Friend_pb::ZQMsgBoxInfo& push) {
  game.use<ChatLists>().hasNewChatComing = true;
  for (const auto& partner : push.msgboxunits()) {
    // This push brings partners without message texts, hence the null message.
    game.use<ChatManager>().insertPrivateMsg(partner.playerid(), &partner, nullptr, true);
  }
}

// A push without its unit names nobody to file the message under, and one without a message only marks the box.
void onReceivePrivateChatMsg(Game& game, const Friend_pb::ZQMsgPush& push) {
  if (push.has_msgboxunit()) {
    game.use<ChatManager>().insertPrivateMsg(push.msgboxunit().playerid(), &push.msgboxunit(),
                                             push.has_friendmsg() ? &push.friendmsg() : nullptr, false);
  } else {
    logWarning("a private message without its sender is not filed");
  }
  game.use<ChatLists>().hasNewChatComing = true;
  // Under another page a redraw would mark the conversation read.
  if (PageManager::getCurShowPageName(game).empty()) PageManager::refreshPage(game, "BattlePage");
}

void onReceiveShieldPlayerList(Game& game, const Friend_pb::ZQShieldList& push) {
  game.use<ChatManager>().recieveShieldList(copyOf(push.shieldplayerid()));
}

void onReceiveNewLeaveMessage(Game& game) { common::setBlackBoardVariable(game, GameConfig::Default::NewMsgKey, true); }

void onRecievePlayAreaInfo(Game& game, const Player_pb::ZQPlayerAreaSync& push) {
  // A push without an area leaves the known one as it was.
  if (push.has_area()) game.use<VoiceChatManager>().playerArea = push.area();
}

void onRecieveSpringFestivalEgg(Game& game) { PageManager::pushPage(game, "SpringFestivalPopPage"); }
