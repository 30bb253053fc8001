// The push of the elite progress, heard whatever page is shown.
#pragma once

#include "protobuf/Player.pb.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"
#include "stage/elite/EliteMapManager.h"

inline void onReceiveEliteMapInfoSync(Game& game, const Player_pb::ZQEliteMapInfoSync& sync) {
  game.use<EliteMapManager>().onRecieveInfoSync(sync);
  PageManager::refreshPage(game, "EliteMapInfoPage");
}
