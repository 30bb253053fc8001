/*
 * Presents one elite map and lets the player fight its bosses or, once it is passed, sweep it. The
 * map id is set from outside before the push, and refreshPage draws everything from that id, the
 * manager and the user's state. Both actions check the attempts left and turn to the offer of
 * another when there are none. A sweep's reply is handed to the win popup, which is then pushed.
 */
#include "stage/elite/EliteMapRewardPopup.h"

#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "runtime/Page.h"
#include "stage/BossPreview.h"
#include "stage/FightTimes.h"
#include "stage/StageRequests.h"
#include "stage/elite/EliteCareers.h"
#include "stage/elite/EliteMapResultPopups.h"

namespace {

class EliteMapRewardPopup final : public Page {
 public:
  explicit EliteMapRewardPopup(Game& game) : Page(game, "EliteMapRewardPopup", {.layoutFile = "EliteMapRewardPopUp"}) {
    on("onClose", &EliteMapRewardPopup::close);
    on("onHelp", [] {});
    on("onAdd", &EliteMapRewardPopup::offerTime);
    on("onImmediatelyDekaron", &EliteMapRewardPopup::challenge);
    on("onFastSweep", &EliteMapRewardPopup::sweep);
    // The award and map must be stored before the push, because the win popup draws them as it
    // enters.
    on(ZQ_pb::BOSS_WIPE_S, [&game](const Battle_pb::ZQBossWipeRet& reply) {
      EliteMapWinPopup_setAward(game, reply.award(), static_cast<int>(reply.mapid()));
      PageManager::pushPage(game, "EliteMapWinPopup");
    });
    // The attempts left come from the state info, so each sync of it redraws the popup.
    on(ZQ_pb::STATE_INFO_SYNC_S, &EliteMapRewardPopup::refreshPage);
    onRefresh(&EliteMapRewardPopup::refreshPage);
  }

  int curMapId = 0;

 private:
  int64_t timesLeft() const { return user_.stateInfo().elitefighttimes(); }

  void onEnter() override { refreshPage(); }
  // Forgetting the map makes each showing depend on a fresh call of the setter.
  void onExit() override { curMapId = 0; }

  void refreshPage() {
    showBossLineUp(*this, store_.getMonsterInfo(curMapId));
    showDropSlots(*this, store_.getDropItemCfg(curMapId));
    showOwnCareer(*this);
    setText("mTodaySurplusNum", numbered(text("@TodaySurpluseNum"), timesLeft()));

    const bool hasMap = curMapId != 0;
    setText("mCareerName",
            hasMap ? store_.getStageName(curMapId) + numbered("(", store_.getLevelById(curMapId)) + ")" : "");
    // The check of hasMap comes first because 0 would count as passed: isPassed compares the id
    // with a highest map that is 0 when there is none.
    const bool isPassed = hasMap && store_.isPassed(curMapId);
    // A map shows either the sweep controls or the challenge button, never both. Without a map all
    // of them are hidden.
    setVisible(
        {{"mFastSweepNode", isPassed}, {"mImmediatelyBtn", isPassed}, {"mImmediatelyDekaron", hasMap && !isPassed}});
  }

  // The popup stays until the server announces the fight.
  void challenge() {
    if (timesLeft() <= 0) return offerTime();
    requestStageFight(game(), Battle_pb::BATTLE_PVE_ELITE_BOSS, curMapId);
  }

  // The VIP level is checked before the attempts, so a player who may not sweep is told so instead
  // of being offered an attempt.
  void sweep() {
    if (user_.vipLevel() < kSweepVipLevel) return notify("@MapFightWipeBossVIPLimit");
    if (timesLeft() <= 0) return offerTime();
    requestStageSweep(game(), curMapId, Wait::yes);
  }

  // Sends nothing itself. The request, for one attempt, sits in the callback given to
  // offerFightTime along with the VIP column that holds the allowance and the number already
  // bought.
  void offerTime() {
    const FightTimeOffer offer{.messageKey = "@EliteMapBuyTimeMsg",
                               .allowance = &VipRow::buyEliteFightTime,
                               .alreadyBought = user_.stateInfo().elitefightbuytimes()};
    offerFightTime(game(), offer, [this] {
      Battle_pb::ZQBuyEliteFightTimes request;
      request.set_times(1);
      send(ZQ_pb::BUY_ELITE_FIGHT_TIMES_C, request);
    });
  }

  UserInfo& user_ = game().use<UserInfo>();
  EliteMapManager& store_ = game().use<EliteMapManager>();
};

}  // namespace

void EliteMapRewardPopup_setMapId(Game& game, int mapId) { game.use<EliteMapRewardPopup>().curMapId = mapId; }

void addEliteMapRewardPopup(PageCatalogue& pages) { pages.add<EliteMapRewardPopup>("EliteMapRewardPopup"); }
