/*
 * Runs two delayed steps after a log-in, timed by the milliseconds that update adds up. The
 * offline report and the gift step each have a flag that stops them from repeating, and
 * resetForAssembly arms both again. A step whose data hasn't arrived is tried again on later
 * frames.
 */
#include "battle/BattleStartup.h"

#include "battle/BattleDataHelper.h"
#include "config/GameConfig.h"
#include "host/services/VaribleManager.h"
#include "mainscene/GiftList.h"
#include "player/UserInfo.h"
#include "protobuf/Shop.pb.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"
#include "runtime/Send.h"

namespace {

// Milliseconds after the log-in.
constexpr double kOfflineReportTime = 800;
constexpr double kGiftTime = 1100;

constexpr int kShopListing = 1;

}  // namespace

// The setting is read once, so changing it later doesn't affect this object.
BattleStartup::BattleStartup(Game& game) : game_(game), enabled_(game.host().settings().getInt("StartupSteps") == 1) {}

void BattleStartup::update(double dt) {
  if (!enabled_) return;
  gameStartTime += dt;
  if (!offlinePop && gameStartTime > kOfflineReportTime) showOfflineReport();
  if (flagGiftPackage && gameStartTime > kGiftTime && game_.use<GiftList>().GiftListReceived) runGiftStep();
}

void BattleStartup::showOfflineReport() {
  const auto& account = game_.use<BattleDataHelper>().BattleOfflineStatics;
  // Leaves offlinePop unset, so update calls again until an account with a use time is there.
  if (!account || !account->result().has_usetime()) return;
  offlinePop = true;
  PageManager::pushPage(game_, "OfflineAccountPage");
}

void BattleStartup::runGiftStep() {
  // Lowered first, so the requests below go out once for each arming.
  flagGiftPackage = false;
  if (game_.use<UserInfo>().level() >= GameConfig::ALLIANCE_OPEN_LEVEL) {
    common::sendEmptyPacket(game_, ZQ_pb::ALLIANCE_ENTER_C, Wait::no);
  }
  Shop_pb::OPShopInfo listing;
  listing.set_type(kShopListing);
  listing.set_itemid("");
  common::sendPacket(game_, ZQ_pb::SHOP_C, listing, Wait::no);
  if (hasUngetReward(game_)) PageManager::pushPage(game_, "GiftPage");
}

void BattleStartup::resetForAssembly() {
  gameStartTime = 0;
  // With the old account gone, the report waits for one that arrives after this call.
  game_.use<BattleDataHelper>().BattleOfflineStatics.reset();
  offlinePop = false;
  flagGiftPackage = true;
}
