// The pushes that change the main screen's dots and buttons, heard on any page.
#pragma once

#include "protobuf/Activity.pb.h"
#include "protobuf/Notice.pb.h"
#include "protobuf/WorldBoss.pb.h"

class Game;

void onReceiveAsemblyFinish(Game& game);
void onReceiveNoticePush(Game& game, const Notice_pb::ZQNotice& push);
void onReceiveLoginDay(Game& game, const Activity_pb::ZQRegisterCycleRet& days);
void onRecieveWorldBossState(Game& game, const WorldBoss_pb::ZQBossStatePush& push);
