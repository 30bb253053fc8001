/*
 * Sells extra fast fights for gold. `onFastBattle` works out the price from the purchases already
 * made, checks the player's gold, and asks before it sends the request. A newcomer who can't pay
 * is offered the gift page instead.
 */
#include "battle/BattleFastFight.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "config/RoleTables.h"
#include "dialogs/DecisionPage.h"
#include "player/GlobalData.h"
#include "player/UserInfo.h"
#include "protobuf/Battle.pb.h"
#include "protobuf/Player.pb.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"
#include "runtime/Send.h"

namespace {

// The last price holds for every later purchase.
constexpr std::array kPrices{30, 50, 50, 90, 90, 120, 120, 150, 150};

void toPurchaseTimes(Game& game) {
  Battle_pb::ZQBuyFastFightTimes request;
  request.set_times(1);
  common::sendPacket(game, ZQ_pb::BUY_FAST_FIGHT_TIMES_C, request, Wait::no);
}

void offerGifts(Game& game) {
  PageManager::showConfirm(game, common::getLanguageString(game, "@GoldNotEnoughFastFight_Title"),
                           common::getLanguageString(game, "@GoldNotEnoughFastFight_Msg"),
                           onYes([&game] { PageManager::pushPage(game, "GiftPage"); }));
}

}  // namespace

// The purchase count is the index into `kPrices`, clamped to its ends. After 3 purchases the next
// costs 90, and after 12 it costs the last price, 150.
double BattleFastFight::price(std::int64_t purchasesMade, std::optional<double> diamondRatio) {
  const auto index = static_cast<size_t>(std::clamp<std::int64_t>(purchasesMade, 0, std::ssize(kPrices) - 1));
  // A missing or zero ratio means the full price. With a ratio of 0.5, a price of 90 becomes 45.
  return kPrices[index] * (diamondRatio.value_or(0) != 0 ? *diamondRatio : 1);
}

void BattleFastFight::onFastBattle(Game& game) {
  auto& user = game.use<UserInfo>();
  // Synced first, since the purchase count, gold and VIP level are all read from the user below.
  user.sync();
  const std::int64_t made = user.stateInfo().fastfightbuytimes();
  const double cost = price(made, game.use<GlobalData>().diamondRatio);
  if (user.isNewbeeInFastFight() && cost > user.gold()) return offerGifts(game);
  // A ratio can leave a fraction, so the check rounds up: 37.5 needs 38 gold.
  if (!user.isGoldEnough(common::floorToInt(std::ceil(cost)))) return;

  // With none left the question is still asked: the server decides.
  const VipRow* vip = ConfigManager::getVipCfg(game).lookup(user.vipLevel());
  // An unknown VIP level leaves the remaining count blank in the question.
  const Text left = vip ? Text(vip->fastFightTime - static_cast<double>(made)) : Text("");
  PageManager::showConfirm(game, common::getLanguageString(game, "@FastBuyTimeTitle"),
                           common::getLanguageString(game, "@FastBuyTimeMsg", cost, user.vipLevel(), left),
                           onYes([&game] { toPurchaseTimes(game); }));
}
