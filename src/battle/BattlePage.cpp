/*
 * Connects the battle page's buttons, server messages and refresh commands to the helpers that do
 * the work, and drives those helpers frame by frame. Input enters through the handlers set in the
 * constructor; time enters through onExecute, which passes it to the chat, the start-up steps and
 * the fight. When another player logs in, reset empties the parts and raises reEnterPage, and the
 * next onExecute rebuilds the scene. The free functions at the end let other code reach the page
 * through the Game.
 */
#include "battle/BattlePage.h"

#include "battle/BattleDataHelper.h"
#include "battle/BattleFastFight.h"
#include "battle/BattleMainPageHelper.h"
#include "battle/BattleNewbieHints.h"
#include "battle/BattleStartup.h"
#include "battle/BattleStatisticsPanel.h"
#include "battle/idle/BattleFightHelper.h"
#include "battle/idle/BattleFightSceneHelper.h"
#include "config/GameConfig.h"
#include "guide/NewbieGuideManager.h"
#include "host/Log.h"
#include "mainscene/MainScenePageInfo.h"
#include "player/PlayerAward.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "protobuf/Reward.pb.h"
#include "runtime/Page.h"
#include "stage/elite/EliteMapManager.h"
#include "ui/TabletWindow.h"

namespace {

class BattlePage final : public Page {
 public:
  explicit BattlePage(Game& game) : Page(game, "BattlePage", {.layoutFile = "BattlePage"}) {
    on("onChat", [this] { panel_.onWorldChat(); });
    on("onBattleJournal", [this] { panel_.onBattleJournal(); });
    on("onFastBattle", [&game] { BattleFastFight::onFastBattle(game); });
    on("onBattleStatistics", [this] { statistics_.onBattleStatistics(); });
    // Shares its handler with onBattleStatistics, and that handler toggles: either event opens a
    // closed panel and closes an open one.
    on("onAccountOff", [this] { statistics_.onBattleStatistics(); });
    on("onSelectCareer", [this] { statistics_.showNotice(); });
    on("onWorldMap", &BattlePage::showWorldMap);
    on("onEliteMap", &BattlePage::onEliteMap);
    on("onBattleSetUp", [&game] { PageManager::pushPage(game, "BattleSettingPage"); });
    on("onSkip", [this] { store_.onSendSkipPacket(); });

    on(ZQ_pb::MAP_STATISTICS_SYNC_S,
       [this](const Battle_pb::ZQMapStatisticsSync& figures) { statistics_.refreshMapStatics(figures); });
    on(ZQ_pb::BUY_FAST_FIGHT_TIMES_S, &BattlePage::takeFastFightCounts);
    on(ZQ_pb::PLAYER_AWARD_S, [&game](const Reward_pb::ZQPlayerReward& award) { onReceivePlayerAward(game, award); });
    on(ZQ_pb::NEXT_BATTLE_TYPE_S,
       [this](const Battle_pb::ZQBattleNextInfo& next) { store_.onReceiveNextBattleType(next); });
    on(ZQ_pb::STATE_INFO_SYNC_S,
       [&game](const Player_pb::ZQPlayerStateSync& state) { game.use<UserInfo>().setStateInfo(state); });
    onRefresh(&BattlePage::obey);
  }

  // Empties data without rebuilding the scene. That is left to the next onExecute, which sees
  // reEnterPage.
  void reset() {
    store_.resetData();
    panel_.resetData();
    statistics_.resetData();
    fight_.resetData();
    startup_.reset();
    game().use<UserInfo>().NewBeeFightBossDone = false;
    reEnterPage = true;
  }

  void resetForAssembly() { startup_.resetForAssembly(); }
  void reloginPlayerUnchange() { fight_.reloginPlayerUnchange(); }

 private:
  void onLoad() override { loadLayoutFile(isTabletWindow(game()) ? "BattlePage_ipad" : "BattlePage"); }

  void onEnter() override {
    // The chat's nodes come first, because showBattlePanel already redraws the chat.
    panel_.chat().initNode();
    panel_.showBattlePanel(true);
    rebuild();
  }

  void onExecute() override {
    panel_.chat().onExecute(frameTime());
    // Done before UpdateState, so the fight's update in this frame already runs on the rebuilt
    // scene.
    if (reEnterPage) rebuild();
    // The start-up steps and the fight count in milliseconds, while the chat takes frameTime() as
    // it is: 0.05 becomes 50.
    const double dt = frameTime() * 1000;
    startup_.update(dt);
    refreshBattleNewbieHints(*this);
    fight_.UpdateState(dt);
  }

  // Takes away the characters but leaves the stores and the fight's data; onEnter sets the scene
  // up again through rebuild.
  void onExit() override { scene_.clearAllCharacter(); }

  // Used on entering and after a change of player. Lowering reEnterPage here means that a reset
  // followed by onEnter doesn't rebuild a second time on the next frame.
  void rebuild() {
    reEnterPage = false;
    fight_.initSceneNode();
    fight_.EnterState(FightState::FightRequired);
    panel_.refreshSkipNode(false);
    panel_.refreshChatPage();
    refreshBattleNewbieHints(*this);
  }

  // Commands for the page itself are matched first. What is left goes to the chat, and a command
  // that the chat doesn't take ends in a plain redraw.
  void obey(const std::string& command) {
    if (command == "PrivateChat") {
      panel_.showPrivatePage();
    } else if (command == "WorldChat") {
      panel_.showPage(BattlePageEnum::PAGE_CHAT, Const_pb::CHAT_WORLD);
    } else if (command == "Battle") {
      panel_.showBattlePanel(true);
    } else if (command == "Boss") {
      NewbieGuideManager::guide(game(), GameConfig::NewbieGuide::FirstFightBoss);
    } else if (command == "ArenaOrBoss") {
      // Redraws the next opponent's line before the fight helper is told to start on the boss or
      // arena fight.
      panel_.refreshChatPage();
      fight_.fightBossOrArena();
    } else if (!panel_.chat().obey(command)) {
      redraw("chat", [this] { panel_.refreshChatPage(); });
    }
  }

  void showWorldMap() { PageManager::changePage(game(), "MapPage"); }

  void onEliteMap() {
    // A player exactly at the opening level gets in; below it the tap ends with this notice.
    if (game().use<UserInfo>().level() < GameConfig::ELITEMAP_OPEN_LEVEL) return notify("@EliteMapNotEnoughLevel");
    EliteMapManager::enterEliteMapInfoByProfId(game());
  }

  // Changes the two counters in place, so the rest of the state record stays as it was.
  void takeFastFightCounts(const Battle_pb::ZQBuyFastFightTimesRet& reply) {
    auto& state = game().use<UserInfo>().mutableStateInfo();
    state.set_fastfighttimes(reply.fastfighttimes());
    state.set_fastfightbuytimes(reply.fastfightbuytimes());
    logInfo("fast fights bought today: {}", reply.fastfightbuytimes());
  }

  // Members are built in the order of declaration. panel_ takes scene_, and fight_ takes both, so
  // they must stay in this order for their constructors to receive finished objects.
  BattleDataHelper& store_ = game().use<BattleDataHelper>();
  BattleFightSceneHelper scene_{*this};
  BattleMainPageHelper panel_{*this, scene_};
  BattleStatisticsPanel statistics_{*this};
  BattleFightHelper fight_{*this, scene_, panel_};
  BattleStartup startup_{game()};
  // Another player has logged in since the scene was built.
  bool reEnterPage = false;
};

}  // namespace

void MainFrame_onBattlePageBtn(Game& game) {
  PageManager::showFightPage(game);
  // The "Battle" command reaches obey, which brings the battle panel to the front even if the chat
  // was showing.
  PageManager::refreshPage(game, "BattlePage", "Battle");
  NewbieGuideManager::guide(game, GameConfig::NewbieGuide::FirstFight);
}

void BattlePage_Reset(Game& game) { game.use<BattlePage>().reset(); }

void BattlePage_ResetForAssembly(Game& game) {
  game.use<BattlePage>().resetForAssembly();
  MainScenePageInfo_resetForAssessbly(game);
}

void BattleFightHelper_reloginPlayerUnchange(Game& game) { game.use<BattlePage>().reloginPlayerUnchange(); }

void addBattlePage(PageCatalogue& pages) { pages.add<BattlePage>("BattlePage"); }
