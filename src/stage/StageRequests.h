// What normal and elite stages ask of the server alike.
#pragma once

#include "protobuf/Battle.pb.h"
#include "runtime/Send.h"

// The lowest VIP level that may sweep a beaten boss.
inline constexpr int kSweepVipLevel = 1;

// Nothing is awaited: the fight arrives through the battle page.
void requestStageFight(Game& game, int battleType, int mapId);
void requestStageSweep(Game& game, int mapId, Wait wait);
