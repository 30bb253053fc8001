#include "chat/ChatHandlers.h"

#include "chat/ChatLists.h"
#include "config/GameConfig.h"
#include "host/services/BlackBoard.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"

void onReceiveChatMsg(Game& game, const Chat_pb::ZQPushChat& push) {
  for (const auto& line : push.chatmsg()) game.use<ChatLists>().receive(line);
  PageManager::refreshPage(game, "BattlePage");
}

void onReceiveNewLeaveMessage(Game& game) {
  using GameConfig::Default::NewMsgKey;
  BlackBoard& board = game.host().blackBoard();
  if (!board.setVarible(NewMsgKey, "true")) board.addVarible(NewMsgKey, "true");
}
