/*
 * Keeps the arena data that the server last sent. A defender list packet replaces the page's data,
 * copies a few of the player's figures to the ranking cache and refreshes the page. The page's
 * data is absent until the first packet and after a reset, and updates then skip it, while the
 * ranking cache can be written at any time.
 */
#include "arena/ArenaData.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "mainscene/NoticePointState.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"

using namespace Arena_pb;

namespace {

void onReceiveArenaDataPageInfo(Game& game, const ZQArenaDefenderListSyncS& sync) {
  auto& arena = game.use<ArenaData>();
  auto& defenders = *arena.ArenaDataPageInfo.emplace(sync).mutable_defender();
  // Sorts pointers, so no entry is copied. Ranks 3, 1, 2 become 1, 2, 3, and entries of equal rank
  // keep the server's order.
  std::stable_sort(defenders.pointer_begin(), defenders.pointer_end(),
                   [](const ArenaItemInfo* a, const ArenaItemInfo* b) { return a->rank() < b->rank(); });

  // Only three fields are taken over; others in the cached entry, such as the remaining
  // challenges, keep their values.
  ArenaItemInfo& ranked = *arena.ArenaRankCacheInfo.mutable_self();
  ranked.set_rank(sync.self().rank());
  ranked.set_fightvalue(sync.self().fightvalue());
  ranked.set_rankawardsstr(sync.self().rankawardsstr());
  PageManager::refreshPage(game, "ArenaPage");
}

}  // namespace

ArenaData::ArenaData(Game& game)
    : handlers_(game, {{ZQ_pb::ARENA_DEFENDER_LIST_SYNC_S, "ArenaDataPageHandler", onReceiveArenaDataPageInfo}}) {}

void ArenaData::reset() {
  ArenaDataPageInfo.reset();
  ArenaRankCacheInfo.Clear();
  ArenaBuyTimesInitCost.reset();
}

void ArenaData::setArenaLastTimes(int64_t lastTime) {
  // Without page data there is nothing to correct, so the count is dropped.
  if (ArenaDataPageInfo) ArenaDataPageInfo->mutable_self()->set_surpluschallengetimes(lastTime);
}

void ArenaData::takePurchase(const ZQBuyChallengeTimesRet& purchase) {
  // Stored apart from both entries, so the price is known even without page data.
  ArenaBuyTimesInitCost = purchase.nextbuyprice();
  setArenaLastTimes(purchase.surpluschallengetimes());
  if (ArenaDataPageInfo) ArenaDataPageInfo->mutable_self()->set_nextbuyprice(purchase.nextbuyprice());
  ArenaRankCacheInfo.mutable_self()->set_surpluschallengetimes(purchase.surpluschallengetimes());
  ArenaRankCacheInfo.mutable_self()->set_nextbuyprice(purchase.nextbuyprice());
}

void ArenaData::notifyArenaRecordCancelRedPoint(Game& game) {
  // The flag is cleared before the news goes out, so a listener that reads it finds it already
  // off.
  game.use<NoticePointState>().ARENARECORD_POINT = false;
  PageManager::sendNewInfo(game, GameConfig::NewPointType::TYPE_ARENA_RECORD_CLOSE);
}
