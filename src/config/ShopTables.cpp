/*
 * Ties the gift, login day and market files to their row types, each through getConfig and a
 * function that lists the fields in reading order.
 */
#include "config/ShopTables.h"

#include "config/TableLoader.h"

namespace ConfigManager {

const Table<GiftRow>& getGiftConfig(Game& game) {
  return getConfig<GiftRow>(game, "mission.txt", [](Cells& cells, GiftRow& row) {
    // reward stays plain text, unlike the Rewards of RewardRow, because of its part after the ";".
    // Split it there before using a parser for comma lists.
    cells.read(row.id, row.name, row.type, row.reward, Path{row.icon}, row.desc);
  });
}

const Table<LoginDayRow>& getLoginCfg(Game& game) {
  return getConfig<LoginDayRow>(game, "activityDayLogin.txt",
                                [](Cells& cells, LoginDayRow& row) { cells.read(row.day, row.description); });
}

const Table<MarketRefreshCostRow>& getRefreshMarketCostCfg(Game& game) {
  return getConfig<MarketRefreshCostRow>(game, "ShopRefreshCost.txt",
                                         [](Cells& cells, MarketRefreshCostRow& row) { cells.read(row.id, row.cost); });
}

const Table<MarketCoinCountRow>& getMarketBuyCoinCountCfg(Game& game) {
  return getConfig<MarketCoinCountRow>(game, "MarketCoinCount.txt", [](Cells& cells, MarketCoinCountRow& row) {
    cells.read(row.vipLevel, row.buyCount);
  });
}

}  // namespace ConfigManager
