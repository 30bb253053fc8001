/*
 * Passes two mercenary packets to the objects that keep them before it pushes or refreshes the
 * pages, so that those pages find the new data when they draw.
 */
#include "mercenary/MercenaryHandlers.h"

#include "mercenary/MercenaryHaloManager.h"
#include "mercenary/ViewMercenaryInfo.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"

void onRecieveSeeMercenaryInfo(Game& game, const Snapshot_pb::ZQSeeMercenaryInfoRet& reply) {
  game.use<ViewMercenaryInfo>().setInfo(reply);
  PageManager::pushPage(game, "ViewMercenaryInfoPage");
}

void onReceiveRoleRingInfoSync(Game& game, const Player_pb::ZQRoleRingInfoSync& sync) {
  game.use<MercenaryHaloManager>().onRecieveSyncMsg(sync);
  PageManager::refreshPage(game, "MercenaryHaloPage");
  PageManager::refreshPage(game, "MercenaryHaloEnhancePage");
}
