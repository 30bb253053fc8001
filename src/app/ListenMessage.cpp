/*
 * Reacts to three kinds of host message, whatever page is shown. The constructor gives one shared
 * handler its function and then registers it with the bus for each of the three types. When a
 * message arrives, onListenMsg tells the kinds apart by the variant's type and passes on the
 * opcode or the notice code.
 */
#include "app/ListenMessage.h"

#include "host/Log.h"
#include "host/frame/MessageManager.h"
#include "mainscene/NoticePointState.h"
#include "player/UserInfo.h"
#include "protobuf/Const_pb.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"
#include "ui/ItemTip.h"

namespace {

void onReceivePacket(Game& game, int opcode) {
  // Opcodes other than these two are ignored here.
  if (opcode == ZQ_pb::PLAYER_INFO_SYNC_S) {
    game.use<UserInfo>().syncPlayerInfo();
    PageManager::refreshPage(game, "MainScenePage");
  } else if (opcode == ZQ_pb::ROLE_INFO_SYNC_S) {
    game.use<UserInfo>().sync();
  }
}

void onNewInfo(Game& game, int code) {
  // Each code reaches the notice points; only the opening of the alliance boss also refreshes a
  // page.
  game.use<NoticePointState>().onRefreshNoticePoint(code);
  if (code == Const_pb::ALLIANCE_BOSS_OPEN) PageManager::refreshPage(game, "GuildPage");
}

void onListenMsg(Game& game, const GameMessage& message) {
  if (const auto* update = std::get_if<MsgSeverInfoUpdate>(&message)) {
    onReceivePacket(game, update->opcode);
  } else if (const auto* news = std::get_if<MsgMainFrameGetNewInfo>(&message)) {
    onNewInfo(game, news->type);
  } else if (std::holds_alternative<MsgMainFramePushPage>(message)) {
    GameUtil::hideTip(game);
  }
}

}  // namespace

ListenMessage::ListenMessage(Game& game) : game_(game), msgHandler_(std::make_shared<MessageScriptHandler>(nullptr)) {
  // The handler is created without a function, so it has to be bound before the loop puts it on
  // the bus.
  validateAndRegister();
  for (const MessageType type : {MSG_SEVERINFO_UPDATE, MSG_GET_NEW_INFO, MSG_MAINFRAME_PUSHPAGE}) {
    game.host().messages().regisiterMessageHandler(type, msgHandler_);
  }
}

void ListenMessage::validateAndRegister() {
  // The capture refers to the Game itself and not to this object, so the function doesn't depend
  // on `this`.
  msgHandler_->registerFunctionHandler([&game = game_](const GameMessage& message) { onListenMsg(game, message); });
}

void validateAndRegisterMsgHandler(Game& game) {
  logInfo("validateAndRegisterMsgHandler()");
  game.use<ListenMessage>().validateAndRegister();
}
