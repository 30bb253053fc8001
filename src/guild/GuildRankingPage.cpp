// The server's strongest guilds.
#include "guild/GuildPages.h"
#include "guild/GuildPopup.h"

using namespace Alliance_pb;

namespace {

// Shows the stored ranking on entry and requests a new one, which is stored and drawn when it
// arrives.
class GuildRankingPage final : public GuildPopup {
 public:
  explicit GuildRankingPage(Game& game) : GuildPopup(game, "GuildRankingPage", "GuildRankingPopUp") {
    on(ZQ_pb::ALLIANCE_RANKING_S, [this](const ZQAllianceRankingS& reply) {
      // The notice does not end the handling: the reply is still stored and drawn, so it replaces
      // the older ranking.
      if (!reply.showtag()) notify("@GuildNoRankList");
      manager_.setRankInfo(reply);
      redraw("rankings", &GuildRankingPage::draw);
    });
  }

 private:
  void onEnter() override {
    draw();
    manager_.requestRankingList();
  }

  void draw() {
    list("mContent").show("GuildRankingContent", data_.rankingList, [](Row& row, const AllianceRanking& guild) {
      // The rank is the row's place, counted from 0, plus 1. It is right only while rankingList is
      // in ranking order.
      row.setText({{"mRanking", row.index() + 1},
                   {"mID", guild.id()},
                   {"mGuildLv", row.text("@LevelDesc", guild.level())},
                   {"mGuildName", guild.name()},
                   {"mLeadersName", guild.handname()}});
    });
  }
};

}  // namespace

void addGuildRankingPage(PageCatalogue& pages) { pages.add<GuildRankingPage>("GuildRankingPage"); }
