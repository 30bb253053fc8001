// The guild's pushes, heard on any page.
#pragma once

#include "protobuf/Alliance.pb.h"

class Game;

void onReceiveAlliancePersonalInfo(Game& game, const Alliance_pb::ZQAllianceEnterS& membership);
void onReceiveAllianceInfo(Game& game, const Alliance_pb::ZQAllianceInfoS& guild);
void onReceiveGuildBossVitality(Game& game, const Alliance_pb::ZQBossVitalitySyncS& vitality);
