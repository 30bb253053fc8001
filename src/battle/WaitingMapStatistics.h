// The map statistics that arrived while the battle page wasn't listening. One message waits at a time.
#pragma once

#include "protobuf/Battle.pb.h"

class Game;

struct WaitingMapStatistics {
  // True while `g_mapStaticMsg` waits; the battle page clears it once it has shown these or newer figures.
  bool g_firstGotMapStatic = false;
  Battle_pb::ZQMapStatisticsSync g_mapStaticMsg;
};

void onReceiveMapStaticSync(Game& game, const Battle_pb::ZQMapStatisticsSync& statistics);
