// The pushes about the player's own state and account, heard on any page.
#pragma once

#include "protobuf/Attribute.pb.h"
#include "protobuf/Consume.pb.h"
#include "protobuf/Player.pb.h"
#include "protobuf/PlayerTitle.pb.h"
#include "protobuf/Snapshot.pb.h"
#include "protobuf/SysProtocol.pb.h"

// Declares free functions that each take the game and one decoded protobuf message. They return
// nothing and may not change the message, so besides it `game` is the one object they are handed
// to act on. Game is used by reference here, which is why a forward declaration is enough.
class Game;

void onReceivePlayerStates(Game& game, const Player_pb::ZQPlayerStateSync& state);
void onPlayerKickOut(Game& game, const Player_pb::ZQPlayerKickout& kickOut);
void onReceiveErrorCode(Game& game, const SysProtocol_pb::ZQErrorCode& error);
void onRecievePlayerConsume(Game& game, const Consume_pb::ZQConsumeInfo& consume);
void onRecieveSeeOtherPlayerInfo(Game& game, const Snapshot_pb::ZQSeeOtherPlayerInfoRet& reply);
void onRecieveAttrChange(Game& game, const Attribute_pb::AttrInfo& changes);
void onReceivePlayerTitleInfo(Game& game, const PlayerTitle_pb::ZQTitleInfoSyncS& sync);
void onReceiveClientSetting(Game& game, const Player_pb::ZQClientSetting& settings);
