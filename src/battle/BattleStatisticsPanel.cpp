/*
 * Turns the server's map figures into the panel's texts, colours them against the previous figures
 * and estimates the time to the next level. Figures reach refreshMapStatics straight from a
 * message, or from WaitingMapStatistics when the panel is toggled. Both ways end in
 * lastBattleStatic, the base of the next comparison. resetData drops that base, so a new player's
 * first figures aren't measured against the last player's.
 */
#include "battle/BattleStatisticsPanel.h"

#include <array>

#include "battle/WaitingMapStatistics.h"
#include "config/GameConfig.h"
#include "config/RoleTables.h"
#include "dialogs/DecisionPage.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "runtime/PageManager.h"
#include "runtime/View.h"

namespace {

// Above this percentage the map is too easy.
constexpr double kHighWinRate = 95;
constexpr double kSecondsPerHour = 3600;
constexpr std::array kFigureLabels{"mBattleAmounts", "mAverageTime", "mWinRate", "mLoot", "mTotalExp", "mTotalCoin"};

constexpr Color kBetter{0, 255, 0};
constexpr Color kWorse{255, 0, 0};
constexpr Color kSame{0, 0, 0};

Color isRedOrGreen(auto previous, auto current) {
  if (current > previous) return kBetter;
  return current < previous ? kWorse : kSame;
}

// The arguments are swapped because a shorter time is better: going from 30 to 25 calls
// isRedOrGreen(25, 30), which gives kBetter.
Color isTimeRedOrGreen(double previous, double current) { return isRedOrGreen(current, previous); }

// A rate includes its bonus factor, which the text shows apart.
std::string yieldText(const View& page, const char* plainKey, const char* bonusKey, double rate, double factor) {
  // A rate of 150 with factor 1.5 is shown as 100 and 1.5. Factors of 1 or less take the plain
  // text, which also keeps a factor of 0 out of the division.
  return factor > 1 ? page.text(bonusKey, common::floorToInt(rate / factor), factor) : page.text(plainKey, rate);
}

std::string levelUpText(const View& page, double expPerHour) {
  Game& game = page.game();
  auto& user = game.use<UserInfo>();
  user.syncRoleInfo();
  const std::int64_t level = user.roleInfo().has_level() ? user.roleInfo().level() : 1;
  // Checked before the table is read, since at the top level there is nothing left to estimate.
  if (level >= GameConfig::LevelLimit::PlayerLevel) return page.text("@AlreadyLevelMax");

  const RoleLevelExpRow* row = ConfigManager::getRoleLevelExpCfg(game).lookup(static_cast<int>(level));
  if (!row) return "";
  // Converted before subtracting, so a player who already holds more than the row asks gets a
  // negative number and no integer wraps.
  const double needed = static_cast<double>(row->exp) - static_cast<double>(user.exp());
  // With 3000 missing at 1500 an hour this is 3000 * 3600 / 1500 = 7200 seconds. A rate of 0 gets
  // its own text instead of a division by zero.
  const std::string time =
      expPerHour > 0 ? common::secondToDateXXYY(game, common::floorToInt(needed * kSecondsPerHour / expPerHour))
                     : page.text("@BattleLevelUpInfiniteTime");
  return page.text("@BattleAccountLevelExp", level + 1, needed, time);
}

}  // namespace

void BattleStatisticsPanel::onBattleStatistics() {
  accountFlag = !accountFlag;
  page_.setVisible("mAccountNode", accountFlag);
  const auto& waiting = page_.game().use<WaitingMapStatistics>();
  // Runs on closing as well as on opening, so waiting figures are taken in at either toggle.
  if (waiting.g_firstGotMapStatic) refreshMapStatics(waiting.g_mapStaticMsg);
}

void BattleStatisticsPanel::refreshMapStatics(const Battle_pb::ZQMapStatisticsSync& figures) {
  // Only the flag is cleared. `figures` may refer to g_mapStaticMsg itself, and wiping the whole
  // record here would empty what is about to be shown.
  page_.game().use<WaitingMapStatistics>().g_firstGotMapStatic = false;
  showFigures(figures);
  // The first figures after a reset have nothing to be compared with and leave the colours alone.
  if (lastBattleStatic) showTrends(*lastBattleStatic, figures);
  page_.setVisible("mHintNode", figures.winrate() > kHighWinRate);
  page_.setText("mBattleAccountTex", levelUpText(page_, figures.exprate()));
  // Stored last, because showTrends still needs the older figures.
  lastBattleStatic = figures;
}

void BattleStatisticsPanel::showFigures(const Battle_pb::ZQMapStatisticsSync& figures) {
  page_.setText({
      {"mBattleAmounts", page_.text("@BattleAmountsData", figures.fighttimes())},
      {"mAverageTime", page_.text("@AverageTimeData", figures.averagetime())},
      {"mWinRate", page_.text("@WinRateData", figures.winrate())},
      {"mLoot", yieldText(page_, "@LootData", "@LootDataRatio", figures.equiprate(), figures.equipratio())},
      {"mTotalExp", yieldText(page_, "@TotalExpData", "@TotalExpDataRatio", figures.exprate(), figures.expratio())},
      {"mTotalCoin",
       yieldText(page_, "@TotalCoinData", "@TotalCoinDataRatio", figures.coinrate(), figures.coinratio())},
  });
}

// The rates are compared with their bonus included, so a bonus that starts or ends can change a
// colour by itself.
void BattleStatisticsPanel::showTrends(const Battle_pb::ZQMapStatisticsSync& before,
                                       const Battle_pb::ZQMapStatisticsSync& now) {
  page_.setColor({
      {"mBattleAmounts", isRedOrGreen(before.fighttimes(), now.fighttimes())},
      {"mAverageTime", isTimeRedOrGreen(before.averagetime(), now.averagetime())},
      {"mWinRate", isRedOrGreen(before.winrate(), now.winrate())},
      {"mLoot", isRedOrGreen(before.equiprate(), now.equiprate())},
      {"mTotalExp", isRedOrGreen(before.exprate(), now.exprate())},
      {"mTotalCoin", isRedOrGreen(before.coinrate(), now.coinrate())},
  });
}

void BattleStatisticsPanel::showNotice() {
  PageManager::showConfirm(page_.game(), page_.text("@HintTitle"), page_.text("@CurrentMapHasReachLimit"),
                           onYes([&game = page_.game()] { PageManager::changePage(game, "MapPage"); }));
}

void BattleStatisticsPanel::resetData() {
  lastBattleStatic.reset();
  // The old figures are forgotten even if the page has no layout yet; the labels can be cleared
  // only once it is loaded.
  if (!page_.isLoaded()) return;
  for (const char* label : kFigureLabels) {
    page_.setText(label, "");
    page_.setColor(label, GameConfig::ColorMap::COLOR_WHITE);
  }
  page_.setText("mBattleAccountTex", "");
  page_.setVisible("mHintNode", false);
}
