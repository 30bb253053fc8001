/*
 * Shows one bracket of the current round's matches, from which the viewer can bet, replay a fight
 * or look at a player's battle array. onEnter asks the server for the round; takeStageInfo caches
 * the reply and rebuilds the list when the stage is new or the review is on. onExecute works
 * through polling timers: it redraws the cells' centre as the windows change, asks again when the
 * clock has moved to another stage or a winner is awaited, and returns to the main page after the
 * review. The viewer and edition must stand in CrossServerWarDisplayGlobal before the page is
 * entered.
 */
#include "pvp/crossserver/CrossServerWarDisplay.h"

#include <algorithm>

#include "protobuf/CsBattle.pb.h"
#include "pvp/crossserver/CSBattleArrays.h"
#include "pvp/crossserver/CSBattleListPage.h"
#include "pvp/crossserver/CSBattleRewardPage.h"
#include "pvp/crossserver/CSDrawing.h"
#include "pvp/crossserver/CSManager.h"
#include "pvp/crossserver/CSPollTimer.h"
#include "pvp/crossserver/CSTools.h"
#include "pvp/crossserver/CrossServerWarDisplayBet.h"
#include "runtime/Page.h"

namespace {

using namespace CsBattle_pb;

constexpr const char* kList = "mEventViewSV";
constexpr const char* kBetPage = "CrossServerWarDisplayBet";
constexpr int64_t kNoStage = -1;
constexpr std::array kRoundTitles{"@MatchStage16", "@MatchStage8", "@MatchStage4", "@MatchStage2"};

// The matches of the last reply.
struct BattleViewCache {
  std::vector<CSMatch> winPlayers;
  std::vector<CSMatch> losePlayers;
};

BattleViewCache cacheBattleListInfoMSG(const OPCSBattleRequestStageInfoRet& reply) {
  const auto matchesOf = [&](const auto& bracket) {
    std::vector<CSMatch> matches;
    for (const CSPlayerVSInfo& info : bracket) matches.push_back(CSMatch::from(info, reply.playeridentify()));
    return matches;
  };
  return {.winPlayers = matchesOf(reply.winplayers()), .losePlayers = matchesOf(reply.loseplayers())};
}

// What stands between the two players, the same in every cell.
struct Centre {
  std::optional<CSWindow> window;
  bool canBet = true;

  bool operator==(const Centre&) const = default;
};

// On the second that two windows share, the later one.
std::optional<CSWindow> shownWindow(const CSTools& clock) {
  if (clock.checkReviewStage()) return CSWindow::playback;
  if (clock.checkBattleStage()) return CSWindow::battle;
  if (clock.checkBetStage()) return CSWindow::bet;
  return {};
}

class CrossServerWarDisplay final : public Page {
 public:
  explicit CrossServerWarDisplay(Game& game)
      : Page(game, "CrossServerWarDisplay", {.layoutFile = "CrossServerWarEventView"}) {
    on("onImperialBtn", [this] { showBracket(true); });
    on("onSupernovaBtn", [this] { showBracket(false); });
    on("onMyGame", &CrossServerWarDisplay::backToMain);
    on("onMyGameBtn", [this] { BattleList::showMyBattles(this->game(), viewer_.battleId); });
    on("onMyBottomPourBtn", &CrossServerWarDisplay::showMyBet);
    on("onUpdateTeamBtn", [this] { confirmRefreshBattleArray(*this, viewer_.playerIdentify); });
    on(ZQ_pb::OPCODE_CS_WARINFO_S, &CrossServerWarDisplay::takeStageInfo);
    hearRefreshBattleArray(*this);
    // The popup may have changed bet_.betPlayer, which drawSide reads again as the cells are
    // rebound.
    onMessage<MsgMainFramePopPage>([this](const MsgMainFramePopPage& popped) {
      if (popped.pageName == kBetPage) list(kList).rebind();
    });
  }

  void forgetMatches() { cache_ = {}; }

 private:
  CSTools clock() const { return CSTools(game(), viewer_.battleId); }

  void onEnter() override {
    requireBattleViewMSG();
    setEnabled("mUpdateTeamBtn", false);
    setTitles();
    setText("mPromotionLab", game().use<CSManager>().getCurrentStageString());
  }

  // With no stage on record, the first reply of the next visit rebuilds the list.
  void onExit() override { buildStateFlag_ = kNoStage; }

  void onExecute() override {
    const CSTools now = clock();

    // Before the playback the centre follows the clock frame by frame; from then on it stands still.
    if (centerButtonRefreshKey_ && centreTimer_.start() && now.checkReviewStage()) centerButtonRefreshKey_ = false;
    if (centreTimer_.hasRunOut()) checkBattleState();

    // Without an edition there is no round to catch up with.
    if (viewer_.battleId > 0 && buildStateFlag_ != now.getCurrentStage()) stageTimer_.start();
    if (stageTimer_.hasRunOut()) requireBattleViewMSG();

    const auto window = shownWindow(now);
    // Open to viewers who play in this round, in either bracket, and closed while the fights run
    // or between windows.
    setEnabled("mUpdateTeamBtn", window && window != CSWindow::battle && checkPlayerInWar());

    if (titleRefreshKey_ && titleTimer_.start()) titleRefreshKey_ = false;
    if (titleTimer_.hasRunOut()) setTitles();

    // The review can begin before a reply names the winner, so the round is asked for again until
    // the first match has one.
    if (now.checkReviewStage() && awaitsWinner()) reviewTimer_.start();
    if (reviewTimer_.hasRunOut()) requireBattleViewMSG();

    if (now.battleReviewEnded()) backToMain();
  }

  // The first match of the winners' bracket speaks for the round.
  bool awaitsWinner() const { return cache_.winPlayers.empty() || cache_.winPlayers.front().winner.empty(); }

  bool checkPlayerInWar() const {
    const auto playsIn = [this](const CSMatch& match) {
      return match.leftPlayer.is(viewer_.playerIdentify) || match.rightPlayer.is(viewer_.playerIdentify);
    };
    return std::ranges::any_of(cache_.winPlayers, playsIn) || std::ranges::any_of(cache_.losePlayers, playsIn);
  }

  // Asks for the clock's stage rather than the one on show, which is how the board moves on to a
  // new round.
  void requireBattleViewMSG() {
    OPCSBattleRequestStageInfo request;
    request.set_playeridentify(viewer_.playerIdentify);
    request.set_battleid(viewer_.battleId);
    request.set_battlestage(clock().getCurrentStage());
    send(ZQ_pb::OPCODE_CS_WARINFO_C, request);
  }

  // The matches and the viewer's bet are taken from each reply, but the list is rebuilt only when
  // no stage is on record, for a new stage or in the review. With the flag at CS_2TO1, another
  // CS_2TO1 reply before the playback leaves the list as it is; in the review it is rebuilt, since
  // the winners arrive under the same stage. A reply without a stage counts as kNoStage and, if it
  // rebuilds the list, makes the next reply rebuild it too.
  void takeStageInfo(const OPCSBattleRequestStageInfoRet& reply) {
    cache_ = cacheBattleListInfoMSG(reply);
    bet_.betPlayer = reply.betplayer();

    const int64_t stage = reply.has_battlestage() ? reply.battlestage() : kNoStage;
    const bool inReview = clock().checkReviewStage();
    if (buildStateFlag_ == kNoStage || (stage != kNoStage && stage != buildStateFlag_) || inReview) {
      rebuildBattleList();
      checkBattleState();
      buildStateFlag_ = stage;
    }
    centerButtonRefreshKey_ = !inReview;
    titleRefreshKey_ = true;
  }

  // Sets the centre key even in the review, so that the freshly built list has its centre checked
  // once more.
  void showBracket(bool winners) {
    centerButtonRefreshKey_ = true;
    showsWinners_ = winners;
    rebuildBattleList();
  }

  // The last match of the reply stands on top.
  void rebuildBattleList() {
    setSelected({{"mImperialBtn", showsWinners_}, {"mSupernovaBtn", !showsWinners_}});
    const auto& matches = showsWinners_ ? cache_.winPlayers : cache_.losePlayers;
    // A reversed copy: A, B, C in the reply shows as C, B, A, while cache_ keeps the reply's order
    // for awaitsWinner.
    list(kList).show("CrossServerWarEventViewContent", std::vector(matches.rbegin(), matches.rend()),
                     [this](Row& row, const CSMatch& match) { createCell(row, match); });
  }

  void checkBattleState() {
    const Centre centre{.window = shownWindow(clock()), .canBet = bet_.betPlayer.empty()};
    // The exchange stores the new centre and yields the old one, so repeated checks rebind the
    // cells only when the window or the right to bet has changed.
    if (std::exchange(centre_, centre) != centre) list(kList).rebind();
  }

  void createCell(Row& row, const CSMatch& match) {
    drawSide(row, "Left", match.leftPlayer);
    drawSide(row, "Right", CSDrawing::shownOpponent(row, match));
    row.setVisible({{"mChargeNode", centre_.window == CSWindow::bet},
                    {"mPlayingNode", centre_.window == CSWindow::battle},
                    {"mReplayNode", centre_.window == CSWindow::playback}});
    row.setEnabled("mChargeBtn", centre_.canBet);
    // The match is captured by value, for the next reply replaces the cached vectors while the
    // row's handler may still stand.
    row.on("onChargeBtn", [this, match] { clickBetButton(match); });
    row.on("onReplayBtn", [this, match] { clickReplayButton(match); });
  }

  // The side completes the layout's names: "Left" gives mLeftPlayerName, mLeftServer, mLeftMem,
  // mLeftPic and the event onLeftFrame. A side without an identity answers a press with a notice.
  void drawSide(Row& row, const std::string& side, const CSPlayer& player) {
    row.setText({{"m" + side + "PlayerName", player.name}, {"m" + side + "Server", player.serverName}});
    row.setImage("m" + side + "Mem", CSDrawing::portrait(row, player, CSDrawing::kNoPlayerPic));
    row.setVisible("m" + side + "Pic", player.is(bet_.betPlayer));
    row.on("on" + side + "Frame", [this, identity = player.id] {
      if (identity.empty()) return notify("@error_12");
      arrays_.show(identity);
    });
  }

  void setTitles() {
    const int stage = clock().getCurrentStage();
    // The final review is no round of its own and keeps the title of the last fight. Outside the
    // rounds the label is blank.
    const auto round = CSSchedule::roundOf(stage == CS_Battle_Stage::FINAL_REVIEW ? CS_Battle_Stage::CS_2TO1 : stage);
    setText("mEventLab", round ? text(kRoundTitles.at(*round)) : "");
    if (const auto& open = game().use<CSManager>().WarStateCache.openState) {
      setImage("mTitleNum", CSDrawing::editionPic(open->battleId));
    }
  }

  // Fills the popup's shared fields before pushing it. betPlayer is left out, as takeStageInfo has
  // already set it for the round.
  void clickBetButton(const CSMatch& match) {
    bet_.PlayerVSInfo = match;
    bet_.playerIdentify = viewer_.playerIdentify;
    bet_.battleId = viewer_.battleId;
    PageManager::pushPage(game(), kBetPage);
  }

  void clickReplayButton(const CSMatch& match) {
    BattleList::setVSInfo(game(), match, viewer_.playerIdentify);
    PageManager::pushPage(game(), "CSBattleListPage");
  }

  void showMyBet() {
    PageManager::hideCover(game(), name());
    CSBattle_ShowMyBet(game(), viewer_.battleId);
  }

  void backToMain() { PageManager::changePage(game(), "CrossServerWar"); }

  const CrossServerWarDisplayGlobal& viewer_ = game().use<CrossServerWarDisplayGlobal>();
  CrossServerWarDisplayBetGlobalVariable& bet_ = game().use<CrossServerWarDisplayBetGlobalVariable>();
  CSBattleArrayViewer arrays_{*this};

  BattleViewCache cache_;
  // The big stage of the matches that the list shows.
  int64_t buildStateFlag_ = kNoStage;
  bool showsWinners_ = true;
  Centre centre_;
  bool centerButtonRefreshKey_ = true;
  bool titleRefreshKey_ = true;

  CSPollTimer centreTimer_{game(), "BattleStateTimer_", CSPollTimer::kRedrawPeriod};
  CSPollTimer stageTimer_{game(), "Battle16To8StateTimer_", CSPollTimer::kRequestPeriod};
  CSPollTimer titleTimer_{game(), "BattleTitleTimer_", CSPollTimer::kRedrawPeriod};
  CSPollTimer reviewTimer_{game(), "BattleListWinerOrLoserTimer_", CSPollTimer::kRequestPeriod};
};

}  // namespace

// find yields null when there is no such page, and then the shared viewer is all there is to
// clear.
void CrossServerWarDisplay_reset(Game& game) {
  game.use<CrossServerWarDisplayGlobal>() = {};
  if (auto* board = game.find<CrossServerWarDisplay>()) board->forgetMatches();
}

void addCrossServerWarDisplay(PageCatalogue& pages) { pages.add<CrossServerWarDisplay>("CrossServerWarDisplay"); }
