// The war's main page: one frame around the open, closed and worship views. It asks the server for the war's state
// again for as long as that and the clock disagree.
#include "config/GameConfig.h"
#include "config/TextTables.h"
#include "dialogs/HelpPage.h"
#include "player/RoleManager.h"
#include "protobuf/CsBattle.pb.h"
#include "pvp/crossserver/CSBattleArrays.h"
#include "pvp/crossserver/CSBattleListPage.h"
#include "pvp/crossserver/CSBattleRewardPage.h"
#include "pvp/crossserver/CSDrawing.h"
#include "pvp/crossserver/CSManager.h"
#include "pvp/crossserver/CSPollTimer.h"
#include "pvp/crossserver/CSRankingPage.h"
#include "pvp/crossserver/CSTools.h"
#include "pvp/crossserver/CrossServerWarDisplay.h"
#include "pvp/crossserver/CrossServerWarOpenView.h"
#include "pvp/crossserver/CrossServerWarWorshipView.h"
#include "runtime/Page.h"

namespace {

using namespace CsBattle_pb;
using CloseState = CSManager::CloseState;

constexpr int kConnected = 1;
constexpr int kRuleParagraph = 1;

// One of the last edition's three best.
struct PodiumSlot {
  int number;
  std::optional<CSPlayer> CloseState::*player;
  const char* name;
  const char* server;
  const char* event;
};

// Second place is read from loseTop1Player and third from winTop2Player, so the rows follow the
// placing and not one bracket. The table is static, which lets the constructor's handlers keep
// references to its rows.
constexpr PodiumSlot kPodium[] = {
    {1, &CloseState::winTop1Player, "mFirstName", "mFirstServer", "onFirstPic"},
    {2, &CloseState::loseTop1Player, "mSecoundName", "mSecoundServer", "onSecondPic"},
    {3, &CloseState::winTop2Player, "mThirdName", "mThirdServer", "onThirdPic"},
};

// War, sign-up and rule replies go into CSManager first, and the page then draws from there.
// onExecute compares the stored state with a fresh clock: it asks the server again when the two
// disagree, and schedules the open view when the big stage changes.
class CrossServerWar final : public Page {
 public:
  explicit CrossServerWar(Game& game) : Page(game, "CrossServerWar", {.layoutFile = "CrossServerWar"}) {
    on("onBack", [&game] { PageManager::changePage(game, "PVPActivityPage"); });
    on("onRuleBtn", &CrossServerWar::showRule);
    on("onFightGetRewardBtn", &CrossServerWar::goRewardPage);
    on("onViewMatchBtn", &CrossServerWar::goWarViewPage);
    on("onWorshipButton", &CrossServerWar::goToWorshipPage);
    on("onEnrollBtn", &CrossServerWar::signUpOrRefreshBattleArray);
    on("onKingList", [this] { showTop16(CSGroupId::Winner); });
    on("onRebornList", [this] { showTop16(CSGroupId::Loser); });
    for (const PodiumSlot& slot : kPodium) on(slot.event, [this, &slot] { showBattleArray(slot); });

    on(ZQ_pb::OPCODE_CS_BATTLESTATE_S, &CrossServerWar::takeWarState);
    on(ZQ_pb::OPCODE_CS_SIGNUP_S, &CrossServerWar::takeSignUp);
    on(ZQ_pb::OPCODE_CS_RULE_S, [this](const OPCSBattleRequestRuleRet& reply) {
      store_.cacheRuleMSG(reply);
      showRulePage();
    });
    hearRefreshBattleArray(*this);

    onAnimationDone("starAni", [this] { runAnimation("ContinueAni"); });
    // Sign-up starts GetInto; by its end the war may have opened, so the closed view is shown only
    // if it has not.
    onAnimationDone("GetInto", [this] { setVisible("mNoWar", !store_.whileOpen()); });
    onAnimationDone("Enter", [this] {
      if (store_.whileOpen()) setVisible("mNoWar", false);
    });
  }

 private:
  void onEnter() override {
    setVisible({{"mViewMatchNode", false}, {"mAniNode", false}, {"mNoWar", false}});
    setProgress("mExp", 0);  // the open view shows for a moment before it is built
    store_.requireWarState();
  }

  // Forgets the scheduled stage, so the next visit meets a changed stage and schedules the open
  // view again.
  void onExit() override { buildStateFlag_ = CS_Battle_Stage::NOTSTART; }

  void onExecute() override {
    if (const CloseState* closed = store_.whileClosed()) checkSignUpButtonState(*closed);

    if (disagreesWithClock()) warStateTimer_.start();
    if (warStateTimer_.hasRunOut()) store_.requireWarState();

    const bool isRunning = store_.whileOpen() && openEdition() > 0;
    // Skipped while the timer runs, so a stage is not recorded as scheduled in the middle of a
    // wait.
    if (isRunning && !openWarStateTimer_.isRunning()) refershOpenWarPage();
    if (openWarStateTimer_.hasRunOut()) CrossServerWarOpenView::setWarOpenControllersInfo(*this, openEdition());
    if (isRunning && clock(openEdition()).isKnockOutEnd()) CrossServerWarOpenView::showMyGameBtn(*this);
  }

  // Made anew for each question, since a CSTools keeps the stage it found when it was built.
  CSTools clock(int64_t battleId) const { return CSTools(game(), battleId); }
  int64_t openEdition() const { return war_.openState ? war_.openState->battleId : 0; }

  // True when the server says open while the clock is outside the war, or says closed while the
  // clock is inside it. An edition of 0 does not count as disagreement, nor does a store with no
  // state, so neither sets off repeated requests.
  bool disagreesWithClock() const {
    if (const auto* open = store_.whileOpen()) return open->battleId > 0 && !clock(open->battleId).openWarState();
    const CloseState* closed = store_.whileClosed();
    return closed && closed->battleId > 0 && clock(closed->battleId).openWarState();
  }

  // The open view is built once for each big stage, not for each of its windows.
  void refershOpenWarPage() {
    const CSTools now = clock(openEdition());
    // The exchange stores the new stage and yields the old one. With the flag at NOTSTART and the
    // clock at CS_KNOCKOUT in an open war, the two differ and the timer starts; on the next pass
    // both are CS_KNOCKOUT and nothing happens.
    if (std::exchange(buildStateFlag_, now.getCurrentStage()) != now.getCurrentStage() && now.openWarState()) {
      openWarStateTimer_.start();
    }
  }

  // The reply is cached even when it reports no connection, and then all views are hidden. A
  // connected reply that leaves neither an open nor a closed state shows the frame and keeps the
  // views as they were.
  void takeWarState(const OPCSBattleStateRet& reply) {
    store_.cacheWarStateMSG(reply);
    if (reply.connectedcsserver() != kConnected) return switchPageState(std::nullopt);
    setVisible("mMainNode", true);
    if (store_.whileOpen()) {
      setText("mPromotionLab", store_.getCurrentStageString());
      switchPageState(CSManager::WAR_OPEN_STATE);
    } else if (const CloseState* closed = store_.whileClosed()) {
      if (!closed->signUp && isSignUpTime(*closed)) setVisible("mAniNode", true);
      setWarCloseControllersInfo(*closed);
      switchPageState(CSManager::WAR_CLOSE_STATE);
    }
  }

  // Sets the four nodes together, so at most one view is on show. mMainNode goes with the open and
  // closed views and is hidden for the worship view; nullopt hides all four.
  void switchPageState(std::optional<CSManager::PAGE_STATE> view) {
    const bool open = view == CSManager::WAR_OPEN_STATE;
    const bool closed = view == CSManager::WAR_CLOSE_STATE;
    setVisible({{"mMainNode", open || closed},
                {"mMakeWar", open},
                {"mNoWar", closed},
                {"mWTKNode", view == CSManager::WORSHIP_STATE}});
  }

  // Edition 0 leaves the heading and start time as they are, but the podium is still drawn, since
  // it belongs to the last edition.
  void setWarCloseControllersInfo(const CloseState& closed) {
    setText("mRegistrationNum", closed.signUpCount);
    if (closed.battleId >= 1) {
      CSDrawing::drawEditionNumber(*this, CSDrawing::Heading::war, closed.battleId);
      setText("mCD", clock(closed.battleId).getWarStartTime());
    }
    for (const PodiumSlot& slot : kPodium) drawSlot(slot, closed.*slot.player);
    const bool hasChampion = closed.winTop1Player.has_value();
    setVisible({{"mCSWarTitle", hasChampion}, {"mKingList", hasChampion}, {"mRebornList", hasChampion}});
  }

  // An empty slot blanks both names and hides level and occupation, so that a redraw leaves
  // nothing of an earlier player. The early return skips the lookups that need a player.
  void drawSlot(const PodiumSlot& slot, const std::optional<CSPlayer>& player) {
    const auto named = [&](std::string_view stem) { return numbered(stem, slot.number); };
    setText({{slot.name, player ? player->name : ""}, {slot.server, player ? player->serverName : ""}});
    setVisible({{named("mHandNode"), true},
                {named("mLv"), player.has_value()},
                {named("mOccupationNode"), player.has_value()}});
    if (!player) return setImage(named("mPic"), GameConfig::CSBattle_NoPlayer_Icon);
    setText(named("mLv"), CSDrawing::levelText(player->level));
    setImage(named("mPic"), RoleManager::getIconById(game(), player->discipleId));
    setImage(named("mProfession"), RoleManager::getOccupationIconById(game(), player->discipleId));
  }

  bool isSignUpTime(const CloseState& closed) const {
    return clock(closed.battleId).timeAtStage(CS_Battle_Stage::SIGNUP);
  }

  // Runs on each pass while the war is closed, so the sign-up nodes come and go with the clock and
  // need no reply. For edition 0 they are left alone.
  void checkSignUpButtonState(const CloseState& closed) {
    if (closed.battleId > 0) {
      const bool shown = isSignUpTime(closed);
      setVisible({{"mEnrollNode", shown}, {"mRegistrationNode", shown}});
    }
    setText("mEnrollTex", text(closed.signUp ? "@CSUpdateBattleArray" : "@CSSignUp"));
  }

  // One button for two jobs: a viewer who has signed up is asked to confirm a refresh of the
  // battle array, others send the sign-up.
  void signUpOrRefreshBattleArray() {
    if (!war_.closeState) return;
    if (war_.closeState->signUp) return confirmRefreshBattleArray(*this, war_.playerIdentify);
    store_.requireSignUp();
    runAnimation("GetInto");
  }

  void takeSignUp(const OPCSBattleSignupRet& reply) {
    const bool succeeded = store_.cacheSignUpMSG(reply);
    setText("mRegistrationNum", reply.signupcount());
    notify(succeeded ? "@CSSignUpSuccess" : "@CSSignUpFailed");
  }

  void showBattleArray(const PodiumSlot& slot) {
    if (!war_.closeState) return;
    // Unary * binds before .*, so the closed state is dereferenced first and the slot's member is
    // then picked from it.
    const auto& player = *war_.closeState.*slot.player;
    if (!player) return notify("@CSNoBattleArray");
    arrays_.show(player->id);
  }

  void showTop16(int bracket) {
    CSRankingPageBase_setType(game(), bracket);
    PageManager::pushPage(game(), "CSRankingPage");
  }

  void goToWorshipPage() {
    if (!war_.closeState) return;
    worship_.setWorshipControllersInfo(war_.closeState->battleId);
    switchPageState(CSManager::WORSHIP_STATE);
    store_.requireWorshipState();
  }

  // A missing or empty cache sends a request, and the reply's handler opens the page itself.
  // showRulePage tests only that a text is present, so an empty reply does not start a second
  // request.
  void showRule() {
    if (store_.RuleCache.value_or("").empty()) return store_.requireRuleInfo();
    showRulePage();
  }

  void showRulePage() {
    if (!store_.RuleCache) return notify("@CSRuleInfoFailed");
    const auto& rules = ConfigManager::getHelpCfg(game(), GameConfig::HelpKey::HELP_CROSSSERVER).at(kRuleParagraph);
    PageManager::showHelp(game(), "", text("@CrossServerRole"), false,
                          common::fill(rules.content, common::checkStringLegal(*store_.RuleCache)));
  }

  // The board reads its viewer and edition from the global, so that is filled before the page
  // changes. Once the knockout's fights are over, the viewer gets the list of own battles instead.
  void goWarViewPage() {
    if (!war_.openState) return;
    const int64_t battleId = openEdition();
    game().use<CrossServerWarDisplayGlobal>() = {.playerIdentify = war_.playerIdentify, .battleId = battleId};
    if (battleId > 0 && clock(battleId).isKnockOutEnd()) return BattleList::showMyBattles(game(), battleId);
    PageManager::changePage(game(), "CrossServerWarDisplay");
  }

  void goRewardPage() {
    const CloseState* closed = store_.whileClosed();
    if (!closed && !store_.whileOpen()) return;
    // A closed war leads to the last edition's rewards, an open one to the current edition's, and
    // the number is at least 1: a latestBattleId of 0 becomes max(0, 1) = 1.
    CSBattleReward_SetBattleId(game(), std::max<int64_t>(closed ? closed->latestBattleId : openEdition(), 1));
    PageManager::changePage(game(), "CSBattleRewardPage");
  }

  CSManager& store_ = game().use<CSManager>();
  const CSManager::WarState& war_ = store_.WarStateCache;
  CSBattleArrayViewer arrays_{*this};
  CrossServerWarWorshipView worship_{*this};
  CSPollTimer warStateTimer_{game(), "WarStateTimer_", CSPollTimer::kRequestPeriod};
  CSPollTimer openWarStateTimer_{game(), "OpenWarStateTimer_", CSPollTimer::kRedrawPeriod};
  // The big stage for which the open view was last scheduled.
  std::optional<int> buildStateFlag_;
};

}  // namespace

void addCrossServerWar(PageCatalogue& pages) { pages.add<CrossServerWar>("CrossServerWar"); }
