/*
 * Keeps the first map statistics to arrive and ignores later ones until the waiting flag is
 * cleared.
 */
#include "battle/WaitingMapStatistics.h"

#include "runtime/Game.h"

void onReceiveMapStaticSync(Game& game, const Battle_pb::ZQMapStatisticsSync& statistics) {
  auto& waiting = game.use<WaitingMapStatistics>();
  if (!waiting.g_firstGotMapStatic) waiting = {true, statistics};
}
