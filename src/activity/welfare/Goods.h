// The recharge products that activities name by goods id.
#pragma once

#include <cstdint>

#include "runtime/Narrow.h"
#include "ui/Recharge.h"

// Null for an id that the product list lacks.
inline const RechargeItem* findActivityGoods(Game& game, int64_t goodsId) {
  const auto& products = g_RechargeItemList(game);
  const auto key = asInt(goodsId);
  const auto found = key ? products.find(*key) : products.end();
  return found == products.end() ? nullptr : &found->second;
}

inline void buyActivityGoods(Game& game, int64_t goodsId) {
  if (const RechargeItem* product = findActivityGoods(game, goodsId)) GameUtil::doRecharge(game, *product);
}
