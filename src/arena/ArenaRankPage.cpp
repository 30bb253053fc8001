// The arena's ranking as a popup of its own. It shares nothing with the arena page's cache.
#include "arena/ArenaRows.h"
#include "player/RoleManager.h"
#include "protobuf/Arena.pb.h"
#include "runtime/Page.h"

namespace {

// The occupation goes in as `afterName`, so it stands between the entry's name and an NPC's mark.
void drawRow(Row& row, const Arena_pb::ArenaItemInfo& entry) {
  ArenaRows::drawFighter(row, entry, RoleManager::getOccupationById(row.game(), ArenaRows::professionRow(entry)));
  ArenaRows::drawStanding(row, entry);
}

class ArenaRankPage final : public Page {
 public:
  explicit ArenaRankPage(Game& game) : Page(game, "ArenaRankPage", {.layoutFile = "ArenaRankingPopUp"}) {
    on("onClose", &ArenaRankPage::close);
    on("onRankBtn", [] {});
    on(ZQ_pb::ARENA_RANKING_LIST_S, [this](const Arena_pb::ZQArenaRankingListRet& reply) {
      // The lambda holds its own copy of the reply and so doesn't depend on how long the handler's
      // reference lives.
      redraw("rankings", [this, reply] { showRanking(reply); });
    });
  }

 private:
  void onEnter() override { send(ZQ_pb::ARENA_RANKING_LIST_C); }

  void showRanking(const Arena_pb::ZQArenaRankingListRet& reply) {
    // An empty ranking leaves the list as it was instead of clearing it.
    if (!reply.rankinfo().empty()) list("mContent").show("ArenaRankingContent", copyOf(reply.rankinfo()), drawRow);
  }
};

}  // namespace

void addArenaRankPage(PageCatalogue& pages) { pages.add<ArenaRankPage>("ArenaRankPage"); }
