// The question before the guild boss is opened, and the ranking of the damage dealt to it.
#include <algorithm>

#include "dialogs/DialogText.h"
#include "guild/GuildPages.h"
#include "guild/GuildPopup.h"

using namespace Alliance_pb;

namespace {

// Stays open until the guild record that answers it has come.
class GuildOpenBossConfirmPage final : public GuildPopup {
 public:
  explicit GuildOpenBossConfirmPage(Game& game) : GuildPopup(game, "GuildOpenBossConfirmPage", "GeneralDecisionPopUp") {
    on("onConfirmation", [this] {
      manager_.doOpenBoss();
      // From here on a guild record counts as the answer. One that arrives before the confirmation
      // leaves the question open.
      bossOpenFlag_ = true;
    });
    // The guild page listens for this reply too; `GuildDataManager::openBoss` takes it away from
    // that page before this popup is pushed.
    on(ZQ_pb::ALLIANCE_CREATE_S, &GuildOpenBossConfirmPage::onReceiveGuild);
  }

 private:
  void onEnter() override {
    // Cleared on each entry, or a confirmation from an earlier showing would let the next record
    // close the popup.
    bossOpenFlag_ = false;
    const ZQAllianceInfoS& guild = data_.guild();
    const DialogText question{text("@OpenBoss", guild.bossfunremsize()),
                              text("@OpenBossDescNowVersion", guild.openbossvitality(), guild.curbossvitality())};
    question.showOn(*this);
  }

  void onReceiveGuild() {
    if (!bossOpenFlag_) return;
    // The guild page didn't get the record itself, so it is told to refresh before the popup goes.
    PageManager::refreshPage(game(), "GuildPage_Refresh_Right_Now");
    close();
  }

  bool bossOpenFlag_ = false;
};

// Shows the player's own rank and damage above the list of all who are ranked. It draws from the
// shared `GuildData`, so a list received earlier is there at once on reopening.
class GuildBossHarmRankPage final : public GuildPopup {
 public:
  explicit GuildBossHarmRankPage(Game& game) : GuildPopup(game, "GuildBossHarmRankPage", "GuildBossRankingPopUp") {
    on("onCloseBtn", &GuildBossHarmRankPage::close);
    for (const char* unused : {"onQuitGuild", "onContendArray", "onConfirmation"}) on(unused, [] {});
    on(ZQ_pb::ALLIANCE_HARMSORT_S, [this](const ZQAllianceHarmSortS& reply) {
      if (!reply.showtag()) notify("@GuildNoHarmList");
      // A reply without the tag empties the list, so that an earlier ranking doesn't stay on
      // screen below the notice.
      harms() = reply.showtag() ? copyOf(reply.harms()) : std::vector<AllianceHarm>();
      draw();
    });
  }

 private:
  std::vector<AllianceHarm>& harms() const { return data_.shownHarmRankList; }

  void onEnter() override {
    // Draws the last list that was sent while the request for a new one is under way; the reply
    // draws again.
    draw();
    manager_.getHarmRank();
  }

  void draw() {
    const AllianceHarm mine = myHarm();
    // Rank 0 stands for a player who isn't listed: rank 3 reads ": 3", and rank 0 gives the text
    // instead.
    setText({{"mRanking", ": " + (mine.sort() != 0 ? std::to_string(mine.sort()) : text("@GuildHarmListNoMe"))},
             {"mDamage", mine.harmvalue() != 0 ? numbered(": ", mine.harmvalue()) : " :0"}});
    list("mContent").show("GuildBossRankingContent", harms(), [](Row& row, const AllianceHarm& harm) {
      row.setText({{"mRanking", harm.sort()},
                   {"mID", harm.name()},
                   {"mLv", numbered("LV", harm.level())},
                   {"mDamage", harm.harmvalue()},
                   {"mPercentage", Text(harm.harmpercent()).str() + "%"}});
    });
  }

  // An empty row for a player who isn't listed.
  AllianceHarm myHarm() const {
    const auto mine = std::ranges::find(harms(), data_.me().id(), &AllianceHarm::id);
    // The id must be present, or a missing member record, with its default id, could match a row
    // that has the same default.
    return data_.me().has_id() && mine != harms().end() ? *mine : AllianceHarm();
  }
};

}  // namespace

void addGuildBossPopups(PageCatalogue& pages) {
  pages.add<GuildOpenBossConfirmPage>("GuildOpenBossConfirmPage");
  pages.add<GuildBossHarmRankPage>("GuildBossHarmRankPage");
}
