// The pushes that keep the equipment store in step, heard on any page.
#pragma once

#include "protobuf/Equip.pb.h"
#include "protobuf/EquipOpr.pb.h"

class Game;

void onEquipSyncFinish(Game& game);
void onRecieveSyncEquip(Game& game, const Equip_pb::ZQEquipInfoSync& sync);
void onRecieveEquipDress(Game& game, const EquipOpr_pb::ZQEquipDressRet& change);
