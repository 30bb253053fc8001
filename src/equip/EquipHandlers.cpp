/*
 * Applies three server pushes to the equipment store: the end of the sync starts the first load,
 * and the others pass on records or wearing changes.
 */
#include "equip/EquipHandlers.h"

#include "equip/EquipOprHelper.h"
#include "equip/UserEquipManager.h"
#include "runtime/Game.h"

void onEquipSyncFinish(Game& game) { game.use<UserEquipManager>().check(); }

void onRecieveSyncEquip(Game& game, const Equip_pb::ZQEquipInfoSync& sync) {
  EquipOprHelper::syncEquipInfoFromMsg(game, sync);
}

void onRecieveEquipDress(Game& game, const EquipOpr_pb::ZQEquipDressRet& change) {
  auto& pieces = game.use<UserEquipManager>();
  // One push can carry both ids, as a swap needs; an id that the store doesn't know changes
  // nothing.
  if (change.has_onequipid()) pieces.takeOn(PieceId{change.onequipid()});
  if (change.has_offequipid()) pieces.takeOff(PieceId{change.offequipid()});
}
