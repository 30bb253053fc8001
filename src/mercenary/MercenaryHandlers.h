// The mercenary packets that are heard on any page.
#pragma once

#include "protobuf/Player.pb.h"
#include "protobuf/Snapshot.pb.h"

class Game;

void onRecieveSeeMercenaryInfo(Game& game, const Snapshot_pb::ZQSeeMercenaryInfoRet& reply);
void onReceiveRoleRingInfoSync(Game& game, const Player_pb::ZQRoleRingInfoSync& sync);
