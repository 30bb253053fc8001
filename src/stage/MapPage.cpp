// The stage map: every stage up to the first whose boss still stands, to hunt on, to challenge or to sweep.
#include <algorithm>
#include <utility>

#include "battle/report/BossWipeResultPage.h"
#include "config/GameConfig.h"
#include "config/StageTables.h"
#include "host/Log.h"
#include "item/UserItemManager.h"
#include "item/pages/ConfirmUseItemPage.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "runtime/Page.h"
#include "stage/FightTimes.h"
#include "stage/StageList.h"
#include "stage/StageRequests.h"

namespace {

// Taps send a request and the page then follows the reply or the next frame. A fight raises
// `exitFlag`, which onExecute turns into a change of page; a sweep stays here until its result is
// pushed on top. Counts and the sweep switch are read live from the shared player state, while the
// list's length and the marked stage come from the values taken on enter.
class MapPage final : public Page {
 public:
  explicit MapPage(Game& game) : Page(game, "MapPage", {.layoutFile = "MapPage"}) {
    on("onBuyLimit", &MapPage::onBuyLimit);
    on("onWipeBoss", &MapPage::onWipeBoss);
    on(ZQ_pb::BUY_BOSS_FIGHT_TIMES_S, &MapPage::takeBoughtTimes);
    // The result is handed over before the result page is pushed, so that it is there when the
    // page opens.
    on(ZQ_pb::BOSS_WIPE_S, [&game](const Battle_pb::ZQBossWipeRet& reply) {
      BossWipeResultPage_setBossWipeMsg(game, reply);
      PageManager::pushPage(game, "BossWipeResultPage");
    });
    // Keeps the scroll offset, because this also runs when the player flips the sweep switch
    // halfway up the list.
    onRefresh([this] {
      showMaps({.keepOffset = true});
      refreshPage();
    });
  }

 private:
  const Player_pb::ZQPlayerStateSync& state() const { return user_.stateInfo(); }
  bool isSweepOn() const { return state().bosswipe() == 1; }

  // The sync comes first since everything below reads the player state. Turning to the newest
  // stages comes after showMaps, as it depends on the number of rows.
  void onEnter() override {
    user_.sync();
    // The clamp makes the cast to int harmless to the value and keeps the snapshot within the open
    // stages, whatever the state holds.
    passedMapId = static_cast<int>(std::clamp<int64_t>(state().passmapid(), 0, GameConfig::CurrentOpenMaxMap));
    currentBattleMap = state().curbattlemap();
    refreshPage();
    showMaps({});
    turnToNewestStages(list("mContent"));
    setVisible("mNewbeeHintNode", !user_.NewBeeFightBossDone && user_.isNewbeeInFightBoss());
  }

  // Both flags are cleared as they are read, so one request leads to one departure. The battle
  // page is told "Boss" only after showFightPage has been called.
  void onExecute() override {
    if (!std::exchange(exitFlag, false)) return;
    PageManager::showFightPage(game());
    if (std::exchange(isBoss, false)) PageManager::refreshPage(game(), "BattlePage", "Boss");
  }

  void refreshPage() {
    setText("mLimit", state().bossfighttimes());
    setVisible({{"mWipeBossNode", user_.vipLevel() >= kSweepVipLevel}, {"mChoice02", isSweepOn()}});
  }

  // One row for each beaten stage plus the next one: 5 beaten of 30 open gives min(30, 6) = 6
  // rows, and all 30 beaten gives 30, as there is no next stage. The last row takes the layout
  // with the bar. With no open stages the list is empty and back() must not be called.
  void showMaps(ListOptions options) {
    std::vector<std::string> layouts(std::min(GameConfig::CurrentOpenMaxMap, passedMapId + 1), "MapContent");
    if (!layouts.empty()) layouts.back() = "MapContentWithBar";
    list("mContent")
        .showMixed(
            layouts, [this](Row& row) { drawMap(row, static_cast<int>(row.index()) + 1); }, options);
  }

  // A stage that the table lacks is logged and drawn with blank texts, so the row numbers still
  // match the stage ids.
  void drawMap(Row& row, int mapId) {
    const MapRow* map = ConfigManager::getMapCfg(game()).find(mapId);
    if (!map) logWarning("ERROR in Map id, not found in Map.txt {}", mapId);
    row.setText(
        {{"mMapName", map ? map->name : ""}, {"mMapLv", map ? text("@MapMonsterLevel", map->monsterLevel) : ""}});
    row.setImage("mMapPic", map ? map->path : "");

    const bool isCurrent = mapId == currentBattleMap;
    // The sweep and fight nodes exclude each other. With sweeping on and 5 stages beaten, rows 1
    // to 5 offer the sweep and row 6 still offers the fight.
    const bool sweeps = isSweepOn() && mapId <= passedMapId;
    row.setVisible({{"mSelectedTex", isCurrent},
                    {"mSelectedPic", isCurrent},
                    {"mNewMapTex", !isCurrent && mapId == passedMapId + 1},
                    {"mBossWipeNode", sweeps},
                    {"mBossFightNode", !sweeps}});
    row.on("onChanllage", [this, mapId] { onChanllage(mapId); });
    row.on("onMap", [this, mapId] { fight(Battle_pb::BATTLE_PVE_MONSTER, mapId); });
  }

  // Sweeping goes before fighting. The test uses the live state and not the snapshot from enter,
  // so a stage beaten since then is swept as well. Out of fights, the player is offered a ticket
  // instead.
  void onChanllage(int mapId) {
    isBoss = true;
    if (isSweepOn() && mapId <= state().passmapid()) return sweep(mapId);
    if (state().bossfighttimes() == 0) return offerTicket();
    user_.NewBeeFightBossDone = true;
    fight(Battle_pb::BATTLE_PVE_BOSS, mapId);
  }

  // The page isn't left from within the tap: the flag hands that over to onExecute.
  void fight(int battleType, int mapId) {
    requestStageFight(game(), battleType, mapId);
    exitFlag = true;
  }

  // Fights left are checked before the VIP level, so a player who lacks both hears about the
  // fights. The reply arrives as BOSS_WIPE_S and opens the result page.
  void sweep(int mapId) {
    if (state().bossfighttimes() <= 0) return offerTicket();
    if (user_.vipLevel() < kSweepVipLevel) return notify("@MapFightWipeBossVIPLimit");
    requestStageSweep(game(), mapId, Wait::no);
    user_.NewBeeFightBossDone = true;
  }

  // Without a ticket in the bag there is only a notice; with at least one, the player is asked
  // whether to use it.
  void offerTicket() {
    constexpr int ticket = GameConfig::ItemId::ChallengeTicket;
    if (game().use<UserItemManager>().getCountByItemId(ticket) < 1) return notify("@MapFightTimeNotEnough");
    PageManager::confirmUseItem(game(), text("@UseChallengeTicket_Title"), text("@UseChallengeTicket_Msg"), ticket);
  }

  // Flips the switch between 0 and 1. The new value is written to the local state at once, without
  // waiting for an answer, and the refresh by name then runs the handler set in the constructor,
  // which redraws the rows with their other button.
  void onWipeBoss() {
    Player_pb::ZQSysSetting setting;
    setting.set_wipeboss(isSweepOn() ? 0 : 1);
    send(ZQ_pb::SYS_SETTING_C, setting, Wait::no);
    user_.mutableStateInfo().set_bosswipe(setting.wipeboss());
    PageManager::refreshPage(game(), name());
  }

  void onBuyLimit() {
    const FightTimeOffer offer{.messageKey = "@MapBuyTimeMsg",
                               .allowance = &VipRow::buyBossFightTime,
                               .alreadyBought = state().bossfightbuytimes()};
    // Runs after the player has agreed and has enough diamonds. It buys a single fight, and the
    // new totals come back through takeBoughtTimes.
    offerFightTime(game(), offer, [this] {
      Battle_pb::ZQBuyBossFightTimes request;
      request.set_times(1);
      send(ZQ_pb::BUY_BOSS_FIGHT_TIMES_C, request, Wait::no);
    });
  }

  // The reply carries totals, not differences, so they replace the old values. The number of
  // purchases must be stored too, since the next price is derived from it. The rows don't show
  // either number and are left alone.
  void takeBoughtTimes(const Battle_pb::ZQBuyBossFightTimesRet& reply) {
    user_.mutableStateInfo().set_bossfighttimes(reply.bossfighttimes());
    user_.mutableStateInfo().set_bossfightbuytimes(reply.bossfightbuytimes());
    refreshPage();
  }

  UserInfo& user_ = game().use<UserInfo>();
  // As they were on enter, so that the rows don't shift under the player's finger.
  int passedMapId = 0;
  int64_t currentBattleMap = 0;
  // A fight has been asked for: the next frame leaves for it.
  bool exitFlag = false;
  // A boss's button has been tapped since the page last left for a fight.
  bool isBoss = false;
};

}  // namespace

void addMapPage(PageCatalogue& pages) { pages.add<MapPage>("MapPage"); }
