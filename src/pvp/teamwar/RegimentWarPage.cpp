// The team war: where it stands, and the one or two things that the player can do about a team.
#include "config/GameConfig.h"
#include "dialogs/DecisionPage.h"
#include "dialogs/HelpPage.h"
#include "host/services/GameMaths.h"
#include "host/services/TimeCalculator.h"
#include "player/UserInfo.h"
#include "pvp/teamwar/TeamWarData.h"
#include "runtime/Page.h"

namespace {

// The page keeps no state of its own and draws from TeamWarData::PageInfo. Its buttons only send
// requests or open other pages, so the effect of joining, creating or cancelling shows when a sync
// has updated the store.
class RegimentWarPage final : public Page {
 public:
  explicit RegimentWarPage(Game& game) : Page(game, "RegimentWarPage", {.layoutFile = "RegimentWarPage"}) {
    on("onJoinRanks", [this] { signUp(ZQ_pb::JOIN_TEAM_C); });
    on("onCreateTeam", &RegimentWarPage::createTeam);
    on("onCancleTeam", [this] { send(ZQ_pb::UNDO_SIGN_UP_C, Wait::no); });
    on("onControlTeam", [&game] { PageManager::changePage(game, "RegimentWarControlPage"); });
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_REGIMENTWAR); });
    on("onReturnButton", [&game] { PageManager::changePage(game, "PVPActivityPage"); });
    // No action has a reply of its own: this sync follows each, and the store has heard it first.
    on(ZQ_pb::TEAM_BATTLE_SYNC_S, &RegimentWarPage::refreshPage);
  }

 private:
  const TeamWarState& war() const { return game().use<TeamWarData>().PageInfo; }
  bool isPreparing() const { return war().BattleState == TeamWarState::STATE_READY; }

  void onEnter() override {
    send(ZQ_pb::TEAM_BATTLE_INFO_C);
    // Shows what the store holds until the reply comes; a store that has heard nothing yet stands
    // at STATE_NORMAL.
    refreshPage();
  }

  void onExecute() override {
    // A timer that isn't there counts as zero seconds left.
    if (isPreparing()) setText("mCD", GameMaths::formatSecondsToTime(timeLeft(TeamWarState::CDTimeKey).value_or(0)));
  }

  void refreshPage() {
    showWarInfo();
    showTeamInfo();
  }

  void showWarInfo() {
    const int state = war().BattleState;
    // Positive states are round numbers: 3 means that round 3 is being fought, while -1 and 0 are
    // no rounds.
    const bool fighting = state > TeamWarState::STATE_READY;
    const char* headline = "@BattleING";
    if (isPreparing()) {
      headline = war().isEnterBattle ? "@BattleNextJoin" : "@BattleNextJoinNo";
      const int seconds = war().BattleLeftTime;
      // A sync with no time left doesn't touch the timer.
      if (seconds > 0) game().host().timers().createTimeCalcultor(TeamWarState::CDTimeKey, seconds);
    }
    setText({{"mRegimentState", text(headline)},
             {"mExplainTex", fighting ? text("@BattleINGRound", state) : text("@BattleEnd")}});
    // The explanation and the countdown exclude each other: only the preparation shows the
    // countdown.
    setVisible({{"mExplainTex", fighting || state == TeamWarState::STATE_NORMAL}, {"mCD", isPreparing()}});
  }

  void showTeamInfo() {
    // Removes the last countdown; during the preparation onExecute writes it anew.
    setText("mCD", "");
    const bool inTeam = isPreparing() && war().isEnterBattle;
    const bool withoutTeam = isPreparing() && !war().isEnterBattle;
    // During the preparation a captain gets the control node, any other member the cancel node,
    // and a player without a team both the create and the join node. In any other state all four
    // are hidden.
    setVisible({{"mControlTeamNode", inTeam && war().isCaptain},
                {"mCancleTeamNode", inTeam && !war().isCaptain},
                {"mCreateTeamNode", withoutTeam},
                {"mJoinRanksNode", withoutTeam}});
  }

  // A template, because each opcode carries the type of its own body. The red dot goes out as soon
  // as the request is sent, without waiting to hear whether the server accepts it.
  template <class Body>
  void signUp(protocol::Opcode<Body> request) {
    send(request, Wait::no);
    TeamWarData::notifyMainPageNews(game());
  }

  void createTeam() {
    constexpr int kPrice = GameConfig::Cost::CreateRegimentTeam;
    PageManager::showConfirm(game(), text("@CreateTeam"), text("@CreateTeamContent", kPrice), onYes([this] {
                               // The gold is checked after the yes, against the same constant that
                               // the question named. Being a constant expression, kPrice needs no
                               // capture.
                               if (game().use<UserInfo>().isGoldEnough(kPrice)) signUp(ZQ_pb::CREATE_TEAM_C);
                             }));
  }
};

}  // namespace

void addRegimentWarPage(PageCatalogue& pages) { pages.add<RegimentWarPage>("RegimentWarPage"); }
