// The outcome of the last world boss fight: who dealt the killing blow, and what everyone earned.
#include "config/GameConfig.h"
#include "dialogs/HelpPage.h"
#include "protobuf/WorldBoss.pb.h"
#include "pvp/worldboss/WorldBossManager.h"
#include "runtime/Page.h"
#include "ui/RewardSlots.h"

namespace {

using RankItem = WorldBossManager::RankItem;

constexpr int kRewardSlots = 3;

void drawRewards(View& view, const RankItem& item) {
  NodeHelper::fillRewardItemWithParams(view, ConfigManager::getRewardByString(item.rewardInfo), kRewardSlots,
                                       {.picNode = "mRewardPic", .tipEvent = "onFeet", .tipNode = "mFeet"});
}

void drawRow(Row& row, const RankItem& item) {
  // Rows count from 0, so the first reads "1" before the name. The player at the front of the
  // ranking stands above the list and isn't numbered.
  row.setText({{"mPlayerName", std::to_string(row.index() + 1) + " " + item.playerName}, {"mHurtNum", item.harm}});
  drawRewards(row, item);
}

// Entering asks for a full info; the reply goes through WorldBossManager, and the page draws the
// ranking that the manager has sorted.
class WorldBossFinalpage final : public Page {
 public:
  explicit WorldBossFinalpage(Game& game)
      : Page(game, "WorldBossFinalpage", {.layoutFile = "WorldBossKillCompletePage"}) {
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_WORLD_BOSS); });
    on("onReturnButton", &WorldBossFinalpage::returnToHub);
    on(ZQ_pb::FETCH_WORLD_BOSS_INFO_S, &WorldBossFinalpage::refreshPage);
  }

 private:
  void onEnter() override {
    // Gives the top slots a blank item until the reply brings the real one.
    drawRewards(*this, {});
    send(ZQ_pb::FETCH_WORLD_BOSS_INFO_C);
  }

  void returnToHub() { PageManager::changePage(game(), "PVPActivityPage"); }

  void refreshPage(const WorldBoss_pb::ZQWorldBossInfo& info) {
    auto& boss = game().use<WorldBossManager>();
    // Must come before the ranking is read, since this call fills and sorts it.
    boss.ReceiveZQWorldBossInfo(info);
    const auto& ranking = boss.lastRankList;
    // Also guards the lines below: front() and begin() + 1 need at least one entry.
    if (ranking.empty()) return returnToHub();
    setText("mPlayerName", ranking.front().playerName);
    // The killer if the ranking has one, otherwise the player with the lowest place.
    drawRewards(*this, ranking.front());
    list("mContent").show("WorldBossKillRankingContent", std::vector(ranking.begin() + 1, ranking.end()), drawRow);
  }
};

}  // namespace

void addWorldBossFinalpage(PageCatalogue& pages) { pages.add<WorldBossFinalpage>("WorldBossFinalpage"); }
