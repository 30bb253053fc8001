/*
 * Prices one more fight and asks the player to confirm buying it. The overload without a price
 * takes one from the ladder, wraps `buy` in a balance check and passes both to the other overload,
 * which builds the dialog.
 */
#include "stage/FightTimes.h"

#include <algorithm>
#include <array>
#include <limits>

#include "dialogs/DecisionPage.h"
#include "player/UserInfo.h"
#include "runtime/Common.h"
#include "runtime/Game.h"

// With nothing bought the price is 50, after one purchase 100, after three 200. Higher counts are
// clamped to the last step, so 7 also gives 200, and a negative count gives 50.
int fightTimePrice(int64_t alreadyBought) {
  constexpr std::array kLadder{50, 100, 100, 200};
  return kLadder[std::clamp<int64_t>(alreadyBought, 0, std::ssize(kLadder) - 1)];
}

void offerFightTime(Game& game, const FightTimeOffer& offer, int64_t price, std::function<void()> buy) {
  auto& user = game.use<UserInfo>();
  user.syncPlayerInfo();
  const VipRow* vip = ConfigManager::getVipCfg(game).lookup(user.vipLevel());
  const int64_t bought = std::clamp<int64_t>(offer.alreadyBought, 0, std::numeric_limits<int>::max());
  // A VIP level without a row in the table counts as allowing no purchases.
  const int64_t left = (vip ? vip->*offer.allowance : 0) - bought;
  PageManager::showConfirm(game, common::getLanguageString(game, offer.titleKey),
                           common::getLanguageString(game, offer.messageKey, bought + 1, price, user.vipLevel(), left),
                           onYes(std::move(buy)));
}

void offerFightTime(Game& game, const FightTimeOffer& offer, std::function<void()> buy) {
  const int price = fightTimePrice(offer.alreadyBought);
  // The price is captured, so the balance is checked when the player agrees, and against the same
  // sum that the dialog named.
  offerFightTime(game, offer, price, [&game, price, buy = std::move(buy)] {
    if (game.use<UserInfo>().isGoldEnough(price)) buy();
  });
}
