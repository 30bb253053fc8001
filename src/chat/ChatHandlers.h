// The pushes of chat lines and messages, heard on any page.
#pragma once

#include "protobuf/Chat.pb.h"

class Game;

void onReceiveChatMsg(Game& game, const Chat_pb::ZQPushChat& push);
void onReceiveNewLeaveMessage(Game& game);
