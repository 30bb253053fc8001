/*
 * Runs a prize wheel and the shop that takes the credits it yields. The server decides each spin:
 * a tap sends a request, and the reply's slot ids both pick the prizes and aim the pointer. Counts
 * of spins and credits are taken from replies, not worked out here, and every info reply leads to
 * a redraw. The two pages keep separate records, so after a trade the shop refreshes the wheel
 * page by name, and the wheel asks the server for its credits again.
 */
#include "activity/roulette/RoulettePages.h"

#include <cmath>

#include "activity/ActivityBasePage.h"
#include "activity/ActivityRecords.h"
#include "config/ActivityTables.h"
#include "config/GameConfig.h"
#include "config/Templates.h"
#include "dialogs/MessageFlow.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Const_pb.h"
#include "ui/RewardSlots.h"

namespace {

using namespace GameConfig::Act_RouletteVariable;

constexpr int kPrizeFrames = 8;
constexpr float kFullTurn = 360;
constexpr int kExtraTurns = 8;
// The pointer stops this long before the prizes pop up: the turn lasts delayTime less this, while
// the popup waits the full delayTime.
constexpr float kRestSeconds = 0.5F;

struct RouletteRecord {
  int64_t rechargeGolds = 0;
  int64_t leftTimes = 0;
  int64_t curCredits = 0;

  // Whole spins bought by today's recharge, held between none and lotteryTimes. The remainder of
  // the division is dropped, so a recharge just short of the next multiple of goldForOnceLottery
  // earns nothing more.
  int64_t spinsEarned() const { return std::clamp<int64_t>(rechargeGolds / goldForOnceLottery, 0, lotteryTimes); }
};

// From one angle to another, slowly at both ends.
Action spinBetween(float start, float end) {
  return Action::tween(delayTime - kRestSeconds, [start, end](Node& pointer) {
    return [&pointer, start, end](float time) {
      // The first half follows a power curve and the second half mirrors it, so both meet at one
      // half when time is 0.5. With a rotateRate of 2, time 0.25 gives 0.5 squared over 2, or
      // 0.125 of the way, and time 0.75 gives 0.875.
      const float fromNearerEnd = std::pow(2 * std::min(time, 1 - time), rotateRate) / 2;
      pointer.setRotation(std::lerp(start, end, time < 0.5F ? fromNearerEnd : 1 - fromNearerEnd));
    };
  });
}

class RoulettePage final : public ActivityBasePage {
 public:
  explicit RoulettePage(Game& game)
      : ActivityBasePage(game, "RoulettePage",
                         {.id = Const_pb::CRAZY_ROULETTE,
                          .layoutFile = "Act_InsaneTurnTable",
                          .back = ActivityBack::pop,
                          .helpKey = GameConfig::HelpKey::HELP_ROULETTE,
                          .countdown = ActivityCountdown{.timerLabel = "mCD"}.orClosed()}) {
    for (const RouletteRow& row : ConfigManager::getRouletteCfg(game)) {
      // A row without items still takes a place, because the server's slot ids are positions in
      // this list. Skipping it would shift every later prize by one.
      slots_.push_back(row.items.empty() ? Reward() : row.items.front());
    }
    on("onOneTime", [this] { spin(1); });
    on("onTenTimes", [this] { spin(10); });
    on("onIntegralMall", [&game] { PageManager::pushPage(game, "RouletteScoreMallPage"); });
    on("onDecisiveRecharge", &RoulettePage::onRecharge);
    on(ZQ_pb::ROULETTE_INFO_S, &RoulettePage::takeInfo);
    on(ZQ_pb::ROULETTE_ROTATE_S, &RoulettePage::playSpin);
  }

 private:
  void onEnter() override {
    oriId_ = 1;
    lights();
    NodeHelper::fillRewardItemWithParams(*this, slots_, kPrizeFrames, {.tipEvent = ""});
    getPageInfo();
  }

  View& lights() { return embed("mAniNode", "Act_InsaneTurnAni"); }

  void getPageInfo() override { send(ZQ_pb::ROULETTE_INFO_C); }

  // The shop has spent credits.
  void onRefreshPage(const std::string&) override {
    getPageInfo();
    refreshPage();
  }

  void takeInfo(const Activity_pb::ZQRouletteInfoRet& info) {
    // Filled by position, so the order here must match the order of the record's fields.
    record_ = {info.todayaccrechargenum(), info.roulettelefttimes(), info.curcredits()};
    setRemainTime(info.lefttime());
    refreshPage();
  }

  void refreshPage() override {
    if (record_.curCredits == 0 && record_.leftTimes == 0) decreaseReward();
    setRichText("mTodayRechargeTex",
                common::fillHtmlStr(game(), "ActRoulette", record_.rechargeGolds, record_.spinsEarned(), lotteryTimes));
    setText({{"mActTextLab2", text("@RouletteLeftTimes", record_.leftTimes)}, {"mIntegralNum", record_.curCredits}});
  }

  void spin(int times) {
    // A ten-spin needs all ten: with nine left it is refused, not cut down to nine.
    if (record_.leftTimes < times) return notify("@RouletteTimesNotEnough");
    Activity_pb::ZQRouletteRotate request;
    request.set_times(times);
    send(ZQ_pb::ROULETTE_ROTATE_C, request);
  }

  void playSpin(const Activity_pb::ZQRouletteRotateRet& result) {
    // The new counts are stored and drawn at once, while the pointer is still turning; only the
    // prizes wait for the end.
    record_.leftTimes = result.roulettelefttimes();
    record_.curCredits = result.curcredits();
    Rewards prizes;
    // Slot ids start at 1 and the list at 0. An id outside the wheel is passed over and gives no
    // entry in the popup.
    for (const int64_t slot : result.awardscfgid()) {
      if (isSlot(slot)) prizes.push_back(slots_.at(slot - 1));
    }

    const int64_t first = result.awardscfgid().empty() ? 0 : result.awardscfgid(0);
    // The pointer can show one result only, so a ten-spin stops at its first. With no usable first
    // id it makes its full turns and comes back to where it was.
    const int64_t toId = isSlot(first) ? first : oriId_;
    node("mPointer").runAction(spinBetween(angleOf(oriId_), angleOf(toId) + kFullTurn * kExtraTurns));
    lights().runAnimation("TurnAniTimeLine2");
    blockTouch();
    // The prizes are captured by value because the local list is gone when the delay ends. oriId_
    // moves only now, and touches stay blocked until then, so the next turn starts from where this
    // one stopped.
    after(delayTime, [this, prizes, toId] {
      oriId_ = toId;
      unblockTouch();
      common::popRewardString(game(), prizes);
    });
    refreshPage();
  }

  bool isSlot(int64_t slot) const { return slot >= 1 && slot <= std::ssize(slots_); }

  // Slot 1 lies at 0 degrees and the rest follow at equal steps. On a wheel of 8 slots, slot 3 is
  // at 2/8 of a turn, or 90 degrees.
  float angleOf(int64_t slot) const {
    return kFullTurn *
           static_cast<float>(common::ratio(static_cast<double>(slot - 1), static_cast<double>(slots_.size())));
  }

  RouletteRecord& record_ = activityRecord<RouletteRecord>(game());
  Rewards slots_;
  // The slot that the pointer rests on, from 1.
  int64_t oriId_ = 1;
};

struct RouletteShopRecord {
  int64_t curCredits = 0;
};

class RouletteScoreMallPage final : public Page {
 public:
  explicit RouletteScoreMallPage(Game& game)
      : Page(game, "RouletteScoreMallPage", {.layoutFile = "Act_InsaneTurnTablePopUp"}) {
    on("onClose", &RouletteScoreMallPage::close);
    on(ZQ_pb::ROULETTE_INFO_S, [this](const Activity_pb::ZQRouletteInfoRet& info) { showCredits(info.curcredits()); });
    on(ZQ_pb::ROULETTE_CREDITS_EXCHANGE_S, [this, &game](const Activity_pb::ZQRouletteCreditsExchangeRet& reply) {
      // The wheel holds its own copy of the credits, which this trade has made stale.
      PageManager::refreshPage(game, "RoulettePage");
      showCredits(reply.curcredits());
    });
  }

 private:
  void onEnter() override {
    // Draws the offers with the credits last recorded, then again when the reply brings the
    // current number.
    showOffers();
    send(ZQ_pb::ROULETTE_INFO_C);
  }

  void showCredits(int64_t credits) {
    record_.curCredits = credits;
    setText("mIntegralNum", credits);
    // The whole list is redrawn because each offer's button depends on the credits.
    showOffers();
  }

  void showOffers() {
    list("mContent")
        .show("Act_InsaneTurnTableContent", ConfigManager::getRouletteShopCfg(game()).rows(),
              std::bind_front(&RouletteScoreMallPage::drawOffer, this));
  }

  void drawOffer(Row& row, const RouletteShopRow& offer) {
    NodeHelper::fillRewardItemWithParams(row, offer.items, 3,
                                         {.frameNode = "mFeet", .picNode = "mRewardPic", .tipEvent = "onFeet"});
    row.setText("mIntegralNum", offer.score);
    row.setEnabled("mReceive", record_.curCredits >= offer.score);
    // Only the id is kept, since the handler runs after this call has ended. The credits are not
    // lowered here but when the reply arrives.
    row.on("onReceive", [this, id = offer.id] {
      Activity_pb::ZQRouletteCreditsExchange request;
      request.set_cfgid(id);
      send(ZQ_pb::ROULETTE_CREDITS_EXCHANGE_C, request);
    });
  }

  RouletteShopRecord& record_ = activityRecord<RouletteShopRecord>(game());
};

}  // namespace

// The names must stay equal to those passed to pushPage and refreshPage above.
void addRoulettePages(PageCatalogue& pages) {
  pages.add<RoulettePage>("RoulettePage");
  pages.add<RouletteScoreMallPage>("RouletteScoreMallPage");
}
