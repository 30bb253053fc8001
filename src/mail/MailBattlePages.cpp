// The report of a team war: its rounds, and the duels of one round.
#include <algorithm>

#include "config/GameConfig.h"
#include "host/services/GameMaths.h"
#include "mail/MailDataHelper.h"
#include "mail/MailPages.h"
#include "player/UserInfo.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "runtime/Page.h"

namespace {

using namespace GameConfig::ColorMap;
using Mail_pb::TbPlayerInfo;
using Mail_pb::TbPlayerVSInfo;
using Mail_pb::TeamRoundInfo;

// Puts the brackets on before any wrapping, so a caller that narrows the result counts the
// brackets and spaces as part of the text.
std::string bracketed(const std::string& teamName) { return "[ " + teamName + " ]"; }

std::string narrowed(std::string_view text) {
  return GameMaths::stringAutoReturnForScript(text, GameConfig::Default::MailBattleTeamNameCount);
}

// Serves both a whole page and a single list row, since each is a View. The outcome is told from
// the ally's side: when isWin is false the word is "@Failed", it and the ally label turn red, and
// the enemy label turns green, so the two labels are never the same colour.
void showOutcome(View& view, bool isWin, std::string_view allyLabel, std::string_view enemyLabel) {
  const Color ally = isWin ? COLOR_GREEN : COLOR_RED;
  view.setText("mWinOrLose", view.text(isWin ? "@Win" : "@Failed"));
  view.setColor({{"mWinOrLose", ally}, {allyLabel, ally}, {enemyLabel, isWin ? COLOR_RED : COLOR_GREEN}});
}

// Draws one round from the copy in teamInfo and sends no request of its own. The round has to be
// stored through MailBattleSubPage_setDataList before the page is pushed, because onEnter reads it
// at once.
class MailBattleSubPage final : public Page {
 public:
  explicit MailBattleSubPage(Game& game) : Page(game, "MailBattleSubPage", {.layoutFile = "RegimentWarResultPopUp"}) {
    on("onConfirmation", &MailBattleSubPage::close);
  }

  TeamRoundInfo teamInfo;

 private:
  void onEnter() override {
    setText({{"mTitle", text("@BattleRoundResult", teamInfo.roundid())},
             {"mAllyTeam", bracketed(teamInfo.leftteamname())},
             {"mEnemyTeam", bracketed(teamInfo.rightteamname())}});
    showOutcome(*this, teamInfo.iswin(), "mAllyTeam", "mEnemyTeam");
    list("mContent")
        .show("RegimentWarResultContent", copyOf(teamInfo.vsinfo()),
              [this](Row& row, const TbPlayerVSInfo& duel) { bindDuel(row, duel); });
  }

  void bindDuel(Row& row, const TbPlayerVSInfo& duel) {
    bindSide(row, "Ally", duel.leftplayer());
    bindSide(row, "Enemy", duel.rightplayer());
    row.setText({{"mAllyScore", narrowed(text("@BattleScore", duel.leftplayer().record()))},
                 {"mEnemyScore", text("@BattleScore", duel.rightplayer().record())}});
    const bool isOnLeft = isSelf(duel.leftplayer());
    // Tested only when the left side did not match, so at most one of the two names is yellow in a
    // duel.
    const bool isOnRight = !isOnLeft && isSelf(duel.rightplayer());
    row.setColor(
        {{"mAllyName", isOnLeft ? COLOR_YELLOW : COLOR_WHITE}, {"mEnemyName", isOnRight ? COLOR_YELLOW : COLOR_WHITE}});
    // The marker belongs to the left side only; a player on the right is shown by the yellow name
    // alone.
    row.setVisible("mPlayer", isOnLeft);
  }

  void bindSide(Row& row, const std::string& side, const TbPlayerInfo& player) {
    const auto kills = player.killcount();
    row.setText("m" + side + "Name", player.name());
    row.setText("m" + side + "Kills", kills > 0 ? text("@BattleKill", kills) : text("@BattleNoKill"));
    // Keeps the id by value, so the handler does not depend on how long the duel's data lives.
    row.on("onView" + side, [this, id = player.playid()] { PageManager::viewPlayerInfo(game(), id, true); });
  }

  bool isSelf(const TbPlayerInfo& player) const { return player.playid() == game().use<UserInfo>().playerId(); }
};

void MailBattleSubPage_setDataList(Game& game, const TeamRoundInfo& round) {
  game.use<MailBattleSubPage>().teamInfo = round;
}

class MailBattlePage final : public Page {
 public:
  explicit MailBattlePage(Game& game) : Page(game, "MailBattlePage", {.layoutFile = "RegimentWarResultMailPopUp"}) {
    on("onConfirmation", &MailBattlePage::close);
    on(ZQ_pb::MAIL_BATTLE_S, &MailBattlePage::takeReport);
  }

  // Leaves reportId_ as it is. Opening the same report afterwards shows an empty list until the
  // reply fills it.
  void forgetReport() { rounds_.clear(); }

 private:
  void onEnter() override {
    const std::string& requestId = game().use<MailDataHelper>().requestId;
    // The exchange stores the new id and returns the old one. If "12" was shown last and "15" is
    // opened now, the rounds of "12" are dropped before showRounds can draw them; if "12" is
    // opened again, they stay.
    if (std::exchange(reportId_, requestId) != requestId) forgetReport();
    Mail_pb::OPMailViewTeam request;
    request.set_teamid(requestId);
    send(ZQ_pb::MAIL_BATTLE_C, request);
    // Draws what is held while the request is under way; takeReport draws again when the reply
    // comes.
    showRounds();
  }

  void takeReport(const Mail_pb::OPMailViewTeamRet& reply) {
    rounds_ = copyOf(reply.rounds());
    // The rows follow the order of this vector, so it is sorted before showRounds. Rounds with
    // equal ids keep the server's order.
    std::ranges::stable_sort(rounds_, {}, &TeamRoundInfo::roundid);
    showRounds();
  }

  void showRounds() {
    list("mContent").show("RegimentWarResultMailContent", rounds_, [this](Row& row, const TeamRoundInfo& round) {
      // A round without a right team name had no opponent. Its row shows "@BattleEmpty" in place
      // of the name and hides the button node.
      const bool wasFought = !round.rightteamname().empty();
      row.setText({{"mRound", text("@BattleRound", round.roundid())},
                   {"mAlly", narrowed(bracketed(round.leftteamname()))},
                   {"mEnemy", wasFought ? bracketed(round.rightteamname()) : text("@BattleEmpty")}});
      row.setVisible("mButtonNode", wasFought);
      showOutcome(row, round.iswin(), "mAlly", "mEnemy");
      // Holds its own copy of the round, because takeReport may replace rounds_ while the row is
      // still on screen.
      row.on("mDekaron", [this, round] {
        // Must come before the push, or the page would enter with the round that was set earlier.
        MailBattleSubPage_setDataList(game(), round);
        PageManager::pushPage(game(), "MailBattleSubPage");
      });
    });
  }

  // The last report, which shows again at once if the same one is opened.
  std::string reportId_;
  std::vector<TeamRoundInfo> rounds_;
};

}  // namespace

void MailBattlePages_reset(Game& game) {
  // Uses find and not use, and passes over a page that it does not return.
  if (auto* page = game.find<MailBattlePage>()) page->forgetReport();
  if (auto* page = game.find<MailBattleSubPage>()) page->teamInfo.Clear();
}

void addMailBattlePages(PageCatalogue& pages) {
  pages.add<MailBattlePage>("MailBattlePage");
  pages.add<MailBattleSubPage>("MailBattleSubPage");
}
