// What the server last said about the arena ladder: `game.use<ArenaData>()`.
// It hears the defender list whatever page is shown, and then refreshes "ArenaPage".
#pragma once

#include <cstdint>
#include <optional>

#include "protobuf/Arena.pb.h"
#include "runtime/GlobalHandlers.h"

class ArenaData {
 public:
  explicit ArenaData(Game& game);

  void validateAndRegister() { handlers_.validateAndRegister(); }
  void reset();

  void setArenaLastTimes(int64_t lastTime);
  // Writes the new count and price wherever the player's own entry is cached.
  void takePurchase(const Arena_pb::ZQBuyChallengeTimesRet& purchase);

  // Puts the red dot of the arena records out.
  static void notifyArenaRecordCancelRedPoint(Game& game);

  std::optional<Arena_pb::ZQArenaDefenderListSyncS> ArenaDataPageInfo;
  Arena_pb::ZQArenaRankingListRet ArenaRankCacheInfo;
  // The diamonds that the next purchase of challenges costs.
  std::optional<int64_t> ArenaBuyTimesInitCost;

 private:
  GlobalHandlers handlers_;
};

// A defender that the computer plays: its `cfgItemId` is a monster's.
inline bool isArenaNpc(const Arena_pb::ArenaItemInfo& entry) { return entry.identitytype() == 1; }
