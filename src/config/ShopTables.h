// The tables of the shop and the gift list.
#pragma once

#include <string>

#include "config/Table.h"

struct GiftRow {
  int id = 0;
  std::string name;
  int type = 0;
  std::string reward;  // a reward string, and after a ";" one entry for each profession
  std::string icon;
  std::string desc;
};

struct LoginDayRow {
  int day = 0;
  std::string description;
};

struct MarketRefreshCostRow {
  int id = 0;
  int cost = 0;
};

struct MarketCoinCountRow {
  int vipLevel = 0;
  int buyCount = 0;
};

namespace ConfigManager {

const Table<GiftRow>& getGiftConfig(Game& game);
const Table<LoginDayRow>& getLoginCfg(Game& game);
const Table<MarketRefreshCostRow>& getRefreshMarketCostCfg(Game& game);
const Table<MarketCoinCountRow>& getMarketBuyCoinCountCfg(Game& game);

}  // namespace ConfigManager
