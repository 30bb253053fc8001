/*
 * Looks up a stored tool by its item id and sends the host the message about changed basic values.
 */
#include "reward/GrantRecords.h"

#include "host/frame/MessageManager.h"
#include "runtime/Game.h"

// The map is keyed by the record's id, so an item id needs a scan. Of several matches the one with
// the lowest record id is returned.
RewardLogic_pb::Stack* GrantRecords::getUserToolInfoByItemId(std::int64_t itemId) {
  for (auto& [id, tool] : tools) {
    if (tool.itemid() == itemId) return &tool;
  }
  return nullptr;
}

void sendMsgTitleStatusChange(Game& game) { game.host().messages().sendMessageForScript(MsgTitleStatusChange{}); }
