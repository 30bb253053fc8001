// The pushes of the product list and of a finished purchase, heard on any page.
#pragma once

#include "protobuf/Player.pb.h"
#include "protobuf/Recharge.pb.h"

class Game;

void onReceiveNotify(Game& game, const Player_pb::ZQDataNotify& notify);
void onReceiveRechargeList(Game& game, const Recharge_pb::ZQShopListSync& list);
