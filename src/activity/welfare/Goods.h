// The recharge products that activities name by goods id.
#pragma once

#include <cstdint>
#include <utility>

#include "ui/Recharge.h"

/// Null for an id that the product list lacks.
inline const RechargeItem* findActivityGoods(Game& game, int64_t goodsId) {
  const auto& products = g_RechargeItemList(game);
  const auto found = std::in_range<int>(goodsId) ? products.find(static_cast<int>(goodsId)) : products.end();
  return found == products.end() ? nullptr : &found->second;
}

inline void buyActivityGoods(Game& game, int64_t goodsId) {
  if (const RechargeItem* product = findActivityGoods(game, goodsId)) GameUtil::doRecharge(game, *product);
}
