// How a match went: which team met which, who won, and the way to each replay.
#include "guild/battle/ABConfig.h"
#include "guild/battle/ABPage.h"

using namespace AllianceBattle_pb;

namespace {

// Shows a stored report at once, or asks for it first. The reply goes to ABManager, which files it
// in FightReport and calls refreshPage, and the page then finds it by fightId_.
class ABFightReportPage final : public ABPage {
 public:
  explicit ABFightReportPage(Game& game)
      : ABPage(game, "ABFightReportPage", "GuildCheckReportPopUp",
               {ZQ_pb::ALLIANCE_BATTLE_TEAM_FIGHT_INFO_S, ZQ_pb::ALLIANCE_BATTLE_FIGHT_REPORT_S}) {
    onNumbered("onShowBattle", &ABFightReportPage::replay);
  }

  void choose(int64_t fightId, bool isLast) {
    fightId_ = fightId;
    isLast_ = isLast;
  }

 private:
  // Null until the reply for this match has been stored.
  const ZQAllianceTeamFightRet* report() const {
    const auto found = store().FightReport.find(fightId_);
    return found == store().FightReport.end() ? nullptr : &found->second;
  }

  void onEnter() override {
    if (report()) return refreshPage();
    // Set before sending, because ABManager files the reply under this id.
    store().CurrentFightReportId = fightId_;
    ZQAllianceTeamFight request;
    request.set_unitid(fightId_);
    request.set_islastsession(isLast_);
    send(ZQ_pb::ALLIANCE_BATTLE_TEAM_FIGHT_INFO_C, request);
  }

  void refreshPage() override {
    const AFUnit* match = findMatch(fightId_, isLast_);
    if (!match) return;
    // The buffs come from the match alone, so they are drawn even while the report is still on its
    // way.
    showBuffs(*match);
    if (!report()) return;

    const bool leftWon = ABMatches::leftWon(*match, *report());
    setText({{"mGuildName1", report()->leftname()}, {"mGuildName2", report()->rightname()}});
    colorABNames(*this, "mGuildName1", "mGuildName2", leftWon);
    setVisible({{"mWin1", leftWon}, {"mDefeat2", leftWon}, {"mWin2", !leftWon}, {"mDefeat1", !leftWon}});

    const auto rows = ABMatches::reportRows(*report());
    for (int row = 1; row <= std::ssize(rows); ++row) drawRow(row, rows[row - 1].subBattle);
    // The fourth and fifth rows stand for the second and third round, so each headline shows only
    // when its row has a fight. The rows must therefore number at least five.
    setVisible({{"mRound2", rows[3].subBattle != nullptr}, {"mRound3", rows[4].subBattle != nullptr}});
  }

  // Row 3 fills mName5 and mName6. Without a fight both names are emptied, and without a winner
  // the colours are left alone.
  void drawRow(int row, const AFDetailUnit* subBattle) {
    const std::string left = numbered("mName", 2 * row - 1);
    const std::string right = numbered("mName", 2 * row);
    if (!subBattle) return setText({{left, ""}, {right, ""}});
    setText({{left, ABConfig::battlefieldName(game(), subBattle->leftteamindex())},
             {right, ABConfig::battlefieldName(game(), subBattle->rightteamindex())}});
    if (subBattle->has_winid()) colorABNames(*this, left, right, ABMatches::leftWon(*subBattle));
  }

  void replay(int row) {
    if (!report()) return;
    // Tapped rows count from 1. A bye gives a notice, and a row with neither a bye nor a fight
    // does nothing.
    const ABMatches::ReportRow tapped = ABMatches::reportRows(*report()).at(row - 1);
    if (tapped.isBye) return notify("@ABRoundEmpty");
    if (tapped.subBattle) store().requestReplay(*report(), *tapped.subBattle);
  }

  int64_t fightId_ = 0;
  bool isLast_ = false;
};

}  // namespace

void showABFightReportByFightId(Game& game, int64_t fightId, bool isLast) {
  // The page reads the id in onEnter, so it has to be chosen before the push.
  game.use<ABFightReportPage>().choose(fightId, isLast);
  PageManager::pushPage(game, "ABFightReportPage");
}

void addABFightReportPage(PageCatalogue& pages) { pages.add<ABFightReportPage>("ABFightReportPage"); }
