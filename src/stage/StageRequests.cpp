/*
 * Packs a stage's id into a fight or sweep request and sends it. Neither function checks fights
 * left, VIP level or progress, so callers do that first.
 */
#include "stage/StageRequests.h"

#include "protobuf/ZQ_pb.h"

void requestStageFight(Game& game, int battleType, int mapId) {
  Battle_pb::ZQBattleRequest request;
  request.set_battletype(battleType);
  request.set_battleargs(mapId);
  common::sendPacket(game, ZQ_pb::BATTLE_REQUEST_C, request, Wait::no);
}

void requestStageSweep(Game& game, int mapId, Wait wait) {
  Battle_pb::ZQBossWipe request;
  request.set_mapid(mapId);
  common::sendPacket(game, ZQ_pb::BOSS_WIPE_C, request, wait);
}
