// The guild battle's home: the vitality ranking during the preparation, and from then on the bracket.
#include "guild/battle/ABBracket.h"
#include "guild/battle/ABConfig.h"
#include "guild/battle/ABPage.h"

using namespace AllianceBattle_pb;

namespace {

// The ranking names a guild's last result down to the last eight.
constexpr int kWorstResultShown = 4;

// Redraws itself whole from the store: first the labels that depend on the state alone, then
// either the preparation or the knockout, which may overwrite some of them. The buttons read the
// store again when tapped, so they follow the state of that moment.
class ABMainPage final : public ABStagePage {
 public:
  explicit ABMainPage(Game& game)
      : ABStagePage(game, "ABMainPage", "GuildTournamentPage", "GuildPage",
                    {ZQ_pb::ALLIANCE_BATTLE_LAST_STAGE_FIGHT_INFO_S}) {
    on("onAgainstPlan", &ABMainPage::showMatches);
    // The page does nothing more with it: ABManager stores the reply and pushes the last
    // tournament's page.
    on("onLastReport", [this] { send(ZQ_pb::ALLIANCE_BATTLE_LAST_STAGE_FIGHT_INFO_C); });
    on("onOpponentInformation", &ABMainPage::showOpponent);
    on("onMatchInvestment", &ABMainPage::takePart);
  }

 private:
  void onEnter() override { refreshPage(); }

  void refreshPage() override {
    const bool preparing = store().isPreparing();
    // The own standing needs all three: the preparation, a ranking that has arrived and a guild.
    const bool hasStanding = preparing && store().rankList && isInGuild();
    // Has to run before the drawing below, which replaces the text of mAgainstGuild or hides it
    // for some players.
    drawStateLabels();
    setVisible({{"mGuildABNode", true},
                {"mPicHelpBtn", false},
                {"mRankingTitleContent", preparing},
                {"mContent", preparing},
                {"mContent1", !preparing},
                {"mRoundNum", !preparing},
                {"mGuildGetVitality", hasStanding},
                {"mGuildVitalityNum", hasStanding},
                {"mGuildRanking", hasStanding},
                {"mGuildRankingNum", hasStanding},
                {"mGuildNameLab", false}});
    // Both lists are emptied, so the one that is hidden keeps no rows from the other phase.
    list("mContent").clear();
    list("mContent1").clear();
    if (preparing) return drawPreparation();
    drawKnockout();
  }

  void drawStateLabels() {
    const auto* labels = ABConfig::TexSetting(store().battleState);
    // An unknown state leaves the labels as they were.
    if (!labels) return;
    drawStateLabel("mSelectionPeriod", labels->mSelectionPeriod);
    drawStateLabel("mPeriodAction", labels->mPeriodAction);
    drawStateLabel("mAgainstGuild", labels->mAgainstGuild);
    drawStateLabel("mRoundNum", labels->mRoundNum);
  }

  void drawStateLabel(std::string_view name, const ABConfig::StateLabel& label) {
    setVisible(name, label.key != nullptr);
    // A count of 0 means that the text has no slot: the 16 in a waiting state is filled in, while
    // a label without a number is fetched by its key alone.
    if (label.key) setText(name, label.guilds > 0 ? text(label.key, label.guilds) : text(label.key));
  }

  void drawPreparation() {
    setText("mJoinBettleTex", text("@ABJoinTex"));
    const auto& ranking = store().rankList;
    if (!ranking) return;

    setText("mJoinBattleTex", text("@ABPrepareState"));
    if (isInGuild()) {
      drawStanding(*ranking);
    } else {
      // Without a guild there is no opponent to announce, so the title set by drawStateLabels is
      // hidden again.
      setVisible("mAgainstGuild", false);
    }
    list("mContent")
        .show("GuildTournamentContent", copyOf(ranking->rankiteminfos()),
              [this](Row& row, const AllianceItemInfo& guild) { drawRankingRow(row, guild); });
  }

  // Tries three cases in order: a known opponent, a rank within the tournament's places but no
  // opponent yet, and otherwise the failure text. A rank of 0 or less is shown as words, not as a
  // number.
  void drawStanding(const AFRankList& ranking) {
    setText({{"mGuildVitalityNum", ranking.selftotalvitality()},
             {"mGuildRankingNum", ranking.selfrank() > 0 ? Text(ranking.selfrank()) : text("@ABRankOutOf32")}});
    if (ranking.has_estimateallianceiteminfo()) return drawOpponent(describe(ranking.estimateallianceiteminfo()));
    if (ranking.has_selfrank() && ranking.selfrank() <= ABMatches::kGuilds) return drawOpponent(text("@ABRankOutOf32"));
    setText("mAgainstGuild", text("@ABFailure"));
  }

  void drawRankingRow(Row& row, const AllianceItemInfo& guild) {
    // A last result of 4 is still named, while 5 or 0 leaves the text empty.
    const bool didWell = guild.lastresult() >= 1 && guild.lastresult() <= kWorstResultShown;
    row.setText({{"mRankNum", row.index() + 1},
                 {"mGuildName", guild.name()},
                 {"mPresidentName", guild.captainname()},
                 {"mVitalityNum", guild.vitality()},
                 {"mLastChampion", didWell ? "(" + text(numbered("@ABRankingResult", guild.lastresult())) + ")" : ""}});
    // Keeps the id by value, as the handler runs long after the row was drawn.
    row.on("onViewGuildInfo", [this, id = guild.id()] { showTeams(id, TeamView::arrangeable); });
  }

  void drawKnockout() {
    setText("mJoinBettleTex", text(store().canWatchOwnFight() ? "@CheckReport" : "@ABJoinTex2"));
    // At show time the state's own label stays, since there is no next opponent to name.
    if (store().fightList && !store().isShowTime()) drawProspects(*store().fightList);
    showABBracket(list("mContent1"), store(), false);
  }

  // Goes from the general to the special: no guild, no opponent, then the opponent's line, and
  // last the text for a guild that is already out.
  void drawProspects(const AFFightList& matches) {
    if (!isInGuild()) return setText("mAgainstGuild", text("@ABNotJoinGuild"));
    if (!matches.has_estimateallianceiteminfo()) return setText("mAgainstGuild", text("@ABFailure"));

    drawOpponent(describe(matches.estimateallianceiteminfo()));
    // Must follow drawOpponent, which makes the line visible. During the fights it is hidden again
    // unless the own guild is out.
    setVisible("mGuildNameLab", matches.has_failuregroup() || !store().checkIsFightingState());
    if (!matches.has_failuregroup()) return;
    // Keeps the server's value within the known rounds before it is used as one; anything above
    // GROUP_2 counts as GROUP_2.
    const auto round = static_cast<int>(std::clamp<int64_t>(matches.failuregroup(), GROUP_32, GROUP_2));
    setText("mAgainstGuild",
            round == GROUP_2 ? text("@ABFailureTex2") : text("@ABFailureTex", ABMatches::guildsInRound(round)));
  }

  std::string describe(const AllianceItemInfo& guild) const {
    return text("@EstimateAgainstGuild", guild.name(), guild.level(), guild.memsize());
  }

  void drawOpponent(const std::string& line) {
    setText("mGuildNameLab", line);
    setVisible({{"mAgainstGuild", true}, {"mGuildNameLab", true}});
  }

  // After the preparation a tap does nothing until the fight list has arrived.
  void showMatches() {
    if (store().isPreparing()) return notify("@ABFightNoStart");
    if (store().fightList) showABFightListPage(game());
  }

  // The expected opponent comes from the ranking during the preparation and from the fight list
  // afterwards. Either way its teams can only be viewed.
  void showOpponent() {
    if (store().isPreparing()) {
      const auto& ranking = store().rankList;
      if (!ranking || !ranking->has_estimateallianceiteminfo()) return notify("@ABNoEstimateAlliance");
      showTeams(ranking->estimateallianceiteminfo().id(), TeamView::viewOnly);
    } else if (const auto& matches = store().fightList) {
      if (!matches->has_estimateallianceiteminfo()) return notify("@ABNoEstimateAlliance");
      showTeams(matches->estimateallianceiteminfo().id(), TeamView::viewOnly);
    }
  }

  // Signing up, then arranging the teams, and watching them while they fight.
  void takePart() {
    if (!isInGuild()) return notify("@NoAlliance");
    if (store().isPreparing()) return PageManager::changePage(game(), "ABJoinPage");
    // Comes before the arranging, so a member whose guild is fighting lands on the fight and not
    // on the team setup.
    if (store().canWatchOwnFight()) return PageManager::changePage(game(), "ABTeamFightPage");
    if (store().fightList) showTeams(ownGuildId(), TeamView::arrangeable);
  }
};

}  // namespace

void addABMainPage(PageCatalogue& pages) { pages.add<ABMainPage>("ABMainPage"); }
