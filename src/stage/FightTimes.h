// Buying one more fight: of a stage's boss, of an elite stage or of a team dungeon.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "config/RoleTables.h"

// The diamonds that the next boss or elite fight costs.
int fightTimePrice(int64_t alreadyBought);

struct FightTimeOffer {
  std::string_view titleKey = "@MapBuyTimeTitle";
  // Its slots take the purchase's number, the price, the VIP level and the purchases left.
  std::string_view messageKey;
  // How many purchases a VIP level allows. Only the server holds the player to it.
  int VipRow::*allowance = nullptr;
  int64_t alreadyBought = 0;
};

// Asks at a price that the server has named, and leaves the balance to it too.
void offerFightTime(Game& game, const FightTimeOffer& offer, int64_t price, std::function<void()> buy);
// Asks at `fightTimePrice`, and buys only if the player has the diamonds.
void offerFightTime(Game& game, const FightTimeOffer& offer, std::function<void()> buy);
