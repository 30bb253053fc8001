// The last camp war: its winner, what the player earned and the best killers.
#include "config/GameConfig.h"
#include "host/Log.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "pvp/campwar/CampWarManager.h"
#include "runtime/Page.h"

namespace {

// Fills one row of the ranking and colours the name by camp, with red for any camp but blue.
void drawRow(Row& row, const CampWar_pb::MultiKillRankInfo& killer) {
  using namespace GameConfig::ColorMap;
  row.setText({{"mRankNum", killer.rank()},
               {"mName", killer.playername()},
               {"mKillNum", killer.multikillqty()},
               {"mPrestigeNum", killer.reputation()}});
  row.setColor("mName", killer.campid() == CampWarManager::kBlueCamp ? COLOR_DESCRIPTION_BLUE : COLOR_RED);
  // The id and the flag are captured by value, so a later tap doesn't depend on the killer's
  // message still being there. A killer without a name is only logged.
  row.on("onViewDetail", [&game = row.game(), id = killer.playerid(), named = killer.has_playername()] {
    if (!named) return logWarning("The camp war's ranking has no name for player {}", id);
    PageManager::viewPlayerInfo(game, id, true);
  });
}

// Draws the stored result once on entry. It asks the server for nothing and listens to no push, so
// an open page keeps what it showed.
class CampWarRankPage final : public Page {
 public:
  explicit CampWarRankPage(Game& game) : Page(game, "CampWarRankPage", {.layoutFile = "CampWarRankingPopUp"}) {
    on("onClose", &CampWarRankPage::close);
  }

 private:
  void onEnter() override {
    const auto& last = game().use<CampWarManager>().m_lastCampWarInfo;
    // Any winner but blue is shown as red.
    const bool blueWon = last.wincampid() == CampWarManager::kBlueCamp;
    setVisible({{"mBlueWinNode", blueWon}, {"mRedWinNode", !blueWon}});
    setText({{"mReputationLabel", text("@CampWarRankLastRep", last.hangreputation())},
             {"mCoinLabel", text("@CampWarRankLastCoin", last.hanggold())}});
    // The list gets a copy of the ranking, so a push that replaces the stored one can't disturb
    // its rows.
    list("mContent").show("CampWarRankingContent", copyOf(last.rankinfo()), drawRow);
  }
};

}  // namespace

void addCampWarRankPage(PageCatalogue& pages) { pages.add<CampWarRankPage>("CampWarRankPage"); }
