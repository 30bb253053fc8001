/*
 * Reports a boss sweep from the reply kept in KeptSweep. The setter has to run before the page
 * enters, because showReport reads the reply then: it sets the title, builds the lines with
 * reportOf and stacks them with the base's showLines. Closing leaves the reply in place until it
 * is replaced or reset.
 */
#include "battle/report/BossWipeResultPage.h"

#include "battle/playback/BattleDropLines.h"
#include "battle/playback/BattleLines.h"
#include "battle/report/BattleReportPage.h"
#include "config/GameConfig.h"
#include "config/StageTables.h"
#include "host/Log.h"
#include "protobuf/Battle.pb.h"

namespace {

struct KeptSweep {
  Battle_pb::ZQBossWipeRet BossWipeMsg;
};

BattleLines reportOf(Game& game, const Battle_pb::ZQBossWipeRet& sweep) {
  BattleLines report(game);
  const Battle_pb::BattleAward& award = sweep.award();
  // The level-up text needs both levels; a reply with just one of them gets the plain text.
  if (sweep.has_fromlevel() && sweep.has_uptolevel()) {
    report.add("BossWipeWinReportLevelUp", award.exp(), sweep.fromlevel(), sweep.uptolevel(), award.coin());
  } else {
    report.add("BossWipeWinReport", award.exp(), award.coin());
  }
  BattleDropLines::addNamedDrops(report, award.drop());
  BattleDropLines::addTreasures(report, award.drop());
  if (award.drop().detailequip().empty() && award.drop().treasure().empty()) report.add("NoEquipInfo");
  return report;
}

class BossWipeResultPage final : public BattleReportPage {
 public:
  explicit BossWipeResultPage(Game& game)
      : BattleReportPage(game, "BossWipeResultPage", "MapBossWipeResultPopUp",
                         {.lineWidth = 460, .gap = GameConfig::bossWipeSlotWidth}) {
    on("onConfirmation", &BossWipeResultPage::close);
    on("onClose", &BossWipeResultPage::close);
  }

 private:
  void showReport() override {
    const auto& sweep = game().use<KeptSweep>().BossWipeMsg;
    // The base has emptied the list by now, so a reply without an award shows no lines.
    if (!sweep.has_award()) return logInfo("Error in award , is nil");
    // An unknown map gives null, and the title then carries an empty name.
    const MapRow* map = ConfigManager::getMapCfg(game()).lookup(static_cast<int>(sweep.mapid()));
    setText("mTitle", text("@MapBossWipeResultTitle", map ? map->name : ""));
    showLines(reportOf(game(), sweep));
  }
};

}  // namespace

void BossWipeResultPage_setBossWipeMsg(Game& game, const Battle_pb::ZQBossWipeRet& reply) {
  game.use<KeptSweep>().BossWipeMsg = reply;
}

void BossWipeResultPage_reset(Game& game) { game.use<KeptSweep>() = {}; }

void addBossWipeResultPage(PageCatalogue& pages) { pages.add<BossWipeResultPage>("BossWipeResultPage"); }
