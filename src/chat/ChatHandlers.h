// The pushes of chat lines and messages, heard on any page.
#pragma once

#include "protobuf/Chat.pb.h"
#include "protobuf/Friend.pb.h"
#include "protobuf/Player.pb.h"

// Free functions that take the game and, where there is content to read, the decoded push; they
// hold no state of their own and work through the objects that the game shares.
class Game;

void onReceiveChatMsg(Game& game, const Chat_pb::ZQPushChat& push);
void onReceiveOfflineMessageBox(Game& game, const Friend_pb::ZQMsgBoxInfo& push);
void onReceivePrivateChatMsg(Game& game, const Friend_pb::ZQMsgPush& push);
void onReceiveShieldPlayerList(Game& game, const Friend_pb::ZQShieldList& push);
void onReceiveNewLeaveMessage(Game& game);
void onRecievePlayAreaInfo(Game& game, const Player_pb::ZQPlayerAreaSync& push);
void onRecieveSpringFestivalEgg(Game& game);
