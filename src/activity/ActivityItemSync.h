// The bag's pushes, as far as the activities care.
#pragma once

#include "activity/ActivityInfo.h"
#include "protobuf/Item.pb.h"
#include "runtime/Game.h"

inline void onRecieveSyncItem(Game& game, const Item_pb::ZQItemInfoSync& sync) {
  for (const auto& item : sync.iteminfos()) game.use<ActivityInfo>().checkAfterItemSync(item.itemid(), item.count());
}
