// The preparation's sign-up: a member chooses one of the three battlefields.
#include <fmt/format.h>

#include "guild/GuildData.h"
#include "guild/battle/ABPage.h"
#include "guild/battle/ABTeamInfoManager.h"

namespace {

// Asks the server for the sign-ups, which ABManager stores as teamJoinInfo before it calls
// refreshPage. A join changes nothing on the page by itself.
class ABJoinPage final : public ABStagePage {
 public:
  explicit ABJoinPage(Game& game)
      : ABStagePage(game, "ABJoinPage", "GuildChoiceBattlefieldPage", "ABMainPage",
                    {ZQ_pb::ALLIANCE_TEAM_BASIC_INFO_S, ZQ_pb::ALLIANCE_TEAM_JOIN_INFO_S}) {
    on("onTeamInformation", [this] { showTeams(ownGuildId(), TeamView::arrangeable); });
    // These numbers are the battlefield numbers of ABConfig, so each button must keep the one
    // whose name and bonus refreshPage draws.
    on("onJoinHighland", [this] { join(1); });
    on("onJoinJungle", [this] { join(2); });
    on("onJoinValley", [this] { join(3); });
  }

 private:
  void getPageInfo() override { send(ZQ_pb::ALLIANCE_TEAM_BASIC_INFO_C); }

  void refreshPage() override {
    const auto& signUps = store().teamJoinInfo;
    // Draws nothing until both the sign-ups and the guild's own data are there.
    if (!signUps || !game().use<GuildData>().allianceInfo.commonInfo) return;

    setText("mSelectionPeriod", text("@TournamentSelectionPeriod1"));
    const int64_t cap = game().use<ABTeamInfoManager>().teamCap();
    for (int field = 1; field <= ABConfig::kBattlefields; ++field) {
      // The server's list counts from 0 and may be shorter than three. With sizes 12 and 7, field
      // 2 shows 7 members and field 3 shows 0.
      const int64_t members = field <= signUps->teamsize_size() ? signUps->teamsize(field - 1) : 0;
      setText({{numbered("mRegistrationNum", field), fmt::format("{}/{}", members, cap)},
               {numbered("mBattlefieldName", field), text("@ABTeamTag", ABConfig::battlefieldName(game(), field))},
               {numbered("mBattlefieldAttr", field), text("@CanGet", ABConfig::battlefieldBonus(game(), field))}});
      // At most one seal shows; a team index outside 1 to 3 hides them all.
      setVisible(numbered("mSeal", field), field == signUps->selfteamindex());
    }
  }

  // The counts and the seal change when the server sends the sign-ups again.
  void join(int field) {
    AllianceBattle_pb::ZQAllianceTeamJoin request;
    request.set_teamindex(field);
    send(ZQ_pb::ALLIANCE_TEAM_JOIN_INFO_C, request, Wait::no);
  }
};

}  // namespace

void addABJoinPage(PageCatalogue& pages) { pages.add<ABJoinPage>("ABJoinPage"); }
