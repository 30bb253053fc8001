// After the final: every guild's result, and the prizes that go with it.
#include "config/GuildTables.h"
#include "guild/battle/ABConfig.h"
#include "guild/battle/ABPage.h"
#include "host/scene/Layout.h"
#include "ui/RewardSlots.h"

using AllianceBattle_pb::AllianceItemInfo;

namespace {

constexpr int kPrizeSlots = 4;

// The places at which the results begin: 1, 2, 3, 5, 9 and 17.
constexpr size_t firstPlaceOf(int result) { return result == 1 ? 1 : (size_t{1} << (result - 2)) + 1; }

// The title is the top of the row, and a layout is measured from its bottom.
void dropTitle(Row& row) {
  Node& title = row.node("mTitleNode");
  title.setVisible(false);
  // Hiding the title alone would leave a gap above the row, so the height shrinks by the title's.
  const Size size = row.layout().contentSize();
  row.layout().setContentSize({size.width, size.height - title.contentSize().height});
}

// Draws one row per guild in the order of the ranking list. That order is taken as the order of
// the places, a row's index plus one being its guild's place, so a list in another order would put
// the titles on the wrong rows.
class ABRewardPage final : public ABStagePage {
 public:
  explicit ABRewardPage(Game& game) : ABStagePage(game, "ABRewardPage", "GuildBattleRewardPage", "ABMainPage") {
    on("onTeamInformationBtn", &ABRewardPage::showOwnTeams);
  }

 private:
  void onEnter() override {
    // Without a ranking the page gets no rows; it doesn't ask for one itself.
    if (!store().rankList) return;
    list("mContent")
        .show("GuildBattleRewardContent", copyOf(store().rankList->rankiteminfos()),
              [this](Row& row, const AllianceItemInfo& guild) { drawRow(row, guild); }, {.plain = true});
  }

  void drawRow(Row& row, const AllianceItemInfo& guild) {
    row.setText("mGuildName", guild.name());
    row.on("onHead", [this, id = guild.id()] { showTeams(id, TeamView::viewOnly); });

    Rewards prizes;
    // The check guards both the picture array and the shift in `firstPlaceOf`. A guild with any
    // other result keeps its name and head button, but gets no picture, result text or prizes.
    if (guild.result() >= 1 && guild.result() <= std::ssize(ABConfig::QuarterFace)) {
      const auto result = static_cast<int>(guild.result());
      row.setImage("mHeadPic", ABConfig::QuarterFace[result - 1]);
      row.setText("mResultTex", text(numbered("@ABResult", result)));
      // Only the row that begins a result keeps its title. Result 4 begins at place 5, so row
      // index 4 keeps it, while index 5 is place 6 and drops it.
      if (row.index() > 0 && row.index() + 1 != firstPlaceOf(result)) dropTitle(row);
      if (const auto* prizeRow = ConfigManager::getABRankRewardCfg(game()).find(result)) prizes = prizeRow->reward;
    }
    NodeHelper::fillRewardItemWithParams(
        row, prizes, kPrizeSlots,
        {.frameNode = "mFeet", .picNode = "mRewardPic", .tipEvent = "onFeet", .tip = kPrizeTip});
  }

  void showOwnTeams() {
    // Being in a guild doesn't promise an id: while the guild's record is missing, no id is passed
    // on and no request goes out.
    if (!isInGuild()) return notify("@NoAlliance");
    showTeams(ownGuildId(), TeamView::viewOnly);
  }
};

}  // namespace

void addABRewardPage(PageCatalogue& pages) { pages.add<ABRewardPage>("ABRewardPage"); }
