// The arena page's third tab: goods for honour, three to a row.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/Reward.h"

class Page;
class View;
struct ResInfoScript;
namespace HonorShop_pb {
class ZQHonorShopListRet;
}

class ArenaHonorShop {
 public:
  // Takes the shop's events and replies on the page. `onChange` is called whenever the goods have changed.
  ArenaHonorShop(Page& page, std::function<void()> onChange);

  void reset();

 private:
  struct Good {
    std::string id;
    Reward item;
    int costHonor = 0;
  };

  void onReceiveExchangeInfo(const HonorShop_pb::ZQHonorShopListRet& reply);
  void onReceiveExchangeBuyRet(const std::string& goodId);
  void showGoods();
  void drawGood(View& cell, const Good& good, const ResInfoScript& resource);
  void buy(const Good& good);
  void refreshExchange();
  // Tells the player when it isn't.
  bool isHonorEnough(int price) const;

  Page& page_;
  std::function<void()> onChange_;
  std::vector<Good> exchangeInfo_;
  int refreshCostHonor_ = 0;
};
