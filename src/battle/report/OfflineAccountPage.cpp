/*
 * Reports a batch of fights from one of two replies in BattleDataHelper. The flag
 * isOfflineFightReport picks the title as well as the result, so the two agree. showReport then
 * gathers the summary, the equipment counts and the treasures in a BattleLines and passes it to
 * showLines.
 */
#include "battle/report/OfflineAccountPage.h"

#include "battle/BattleDataHelper.h"
#include "battle/playback/BattleDropLines.h"
#include "battle/playback/BattleLines.h"
#include "battle/report/BattleReportPage.h"
#include "config/GameConfig.h"
#include "config/StageTables.h"
#include "host/Log.h"

namespace {

// Null means that the chosen reply isn't there; the other one doesn't stand in for it. The pointer
// leads into the store, so it holds only as long as that reply is kept.
const Battle_pb::OfflineResult* latestResult(const BattleDataHelper& store) {
  if (store.isOfflineFightReport) return store.BattleOfflineStatics ? &store.BattleOfflineStatics->result() : nullptr;
  return store.FastBattleStatics ? &store.FastBattleStatics->result() : nullptr;
}

void addSummary(BattleLines& report, const Battle_pb::OfflineResult& result) {
  const std::string time = common::secondToDateXXYY(report.game(), result.usetime());
  const MapRow* map = ConfigManager::getMapCfg(report.game()).lookup(static_cast<int>(result.mapid()));
  const std::string place = map ? map->name : "";
  const std::int64_t wins = result.wintimes();
  const std::int64_t losses = result.losetimes();
  // Both counts become doubles before they are added, so the sum can't overflow an integer: 7 wins
  // and 3 losses give 10.
  const double fights = static_cast<double>(wins) + static_cast<double>(losses);
  const Battle_pb::BattleAward& award = result.award();
  if (result.has_fromlevel() && result.has_uptolevel()) {
    report.add("FightReportForLevelUp", time, place, fights, wins, losses, award.exp(), result.fromlevel(),
               result.uptolevel(), award.coin());
  } else {
    report.add("FightReport", time, place, fights, wins, losses, award.exp(), award.coin());
  }
}

class OfflineAccountPage final : public BattleReportPage {
 public:
  explicit OfflineAccountPage(Game& game)
      : BattleReportPage(game, "OfflineAccountPage", "OfflineBattleAccountPopUp",
                         {.lineWidth = 530, .gap = GameConfig::OfflineSlotWidth}) {
    on("onConfirmation", &OfflineAccountPage::close);
  }

 private:
  void showReport() override {
    const auto& store = game().use<BattleDataHelper>();
    setText("mTitle", text(store.isOfflineFightReport ? "@OfflineBattleReportTitle" : "@FastBattleReportTitle"));
    const Battle_pb::OfflineResult* result = latestResult(store);
    // The summary needs the time and the map. The title is already set, so without them the popup
    // shows its heading over an empty list.
    if (!result || !result->has_usetime() || !result->has_mapid()) return logInfo("Error in useTime , is nil");
    logDebug("battle report: {}", result->ShortDebugString());

    BattleLines report(game());
    addSummary(report, *result);
    const Battle_pb::DropAward& drop = result->award().drop();
    BattleDropLines::addEquipCounts(report, drop);
    BattleDropLines::addTreasures(report, drop);
    // One piece of equipment or one treasure is enough to leave this line out.
    if (drop.equip().empty() && drop.treasure().empty()) report.add("NoEquipInfo");
    showLines(report);
  }
};

}  // namespace

void addOfflineAccountPage(PageCatalogue& pages) { pages.add<OfflineAccountPage>("OfflineAccountPage"); }
