/*
 * Reads the tables that name resources and hold reward and cost bundles, and answers bundle
 * lookups by id. Those lookups return copies, so a caller may change the result without touching
 * the loaded table.
 */
#include "config/ResourceTables.h"

#include "config/TableLoader.h"

namespace ConfigManager {

const Table<ResPropertyRow>& getResPropertyCfg(Game& game) {
  return getConfig<ResPropertyRow>(game, "ResPropertyConfig.txt", [](Cells& cells, ResPropertyRow& row) {
    cells.read(row.id, row.name, row.type, row.discribe);
  });
}

const Table<UserPropertyRow>& getUserPropertyCfg(Game& game) {
  return getConfig<UserPropertyRow>(game, "UserProperty.txt", [](Cells& cells, UserPropertyRow& row) {
    cells.read(row.id, row.name, row.quality, row.discribe, Path{row.icon});
  });
}

const Table<RewardRow>& getRewardCfg(Game& game) {
  return getConfig<RewardRow>(game, "reward.txt",
                              [](Cells& cells, RewardRow& row) { cells.read(row.id, row.rewardItems); });
}

const Table<ConsumeRow>& getConsumeCfg(Game& game) {
  return getConfig<ConsumeRow>(game, "consume.txt",
                               [](Cells& cells, ConsumeRow& row) { cells.read(row.id, row.type, row.consumeItems); });
}

const Table<MusicRow>& getBGMusicCfg(Game& game) {
  return getConfig<MusicRow>(game, "musicCfg.txt", [](Cells& cells, MusicRow& row) {
    cells.read(row.id, row.chineseName, row.englishName, Path{row.musicPath});
  });
}

// Uses find, so an unknown id isn't reported as a missing row. Unlike getConsumeById, it keeps
// empty pieces.
Rewards getRewardById(Game& game, int rewardId) {
  const RewardRow* row = getRewardCfg(game).find(rewardId);
  return row ? row->rewardItems : Rewards{};
}

Consume getConsumeById(Game& game, int consumeId) {
  const ConsumeRow* row = getConsumeCfg(game).find(consumeId);
  if (!row) return {};
  Consume consume{row->type, row->consumeItems};
  // Strips the copy only; the row in the table keeps its empty pieces. A piece with type 0 and
  // item 0 goes even if it has a count.
  std::erase_if(consume.items, &Reward::isEmpty);
  return consume;
}

}  // namespace ConfigManager
