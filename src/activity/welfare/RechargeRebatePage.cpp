// Both rebates: while the countdown runs the player recharges, and after it a share comes back each day.
#include "activity/ActivityBasePage.h"
#include "activity/ActivityConfig.h"
#include "activity/ActivityInfo.h"
#include "activity/welfare/WelfarePages.h"
#include "config/GameConfig.h"
#include "player/GlobalData.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Const_pb.h"

namespace {

// The divisor that turns recharged diamonds into the bar's fraction: 2500 of them fill a quarter,
// 0.25.
constexpr double kDiamondsOfAFullBar = 10000;

// The page keeps no record of its own: showInfo draws straight from the reply, and showClaimed
// changes only the claim button and the reward mark.
class RechargeRebatePage final : public ActivityBasePage {
 public:
  explicit RechargeRebatePage(Game& game)
      : ActivityBasePage(
            game, "RechargeRebatePage",
            {.id = Const_pb::RECHARGE_REBATE,
             .layoutFile = "Act_RechargeReturnDiamondPage",
             .helpKey = GameConfig::HelpKey::HELP_RECHARGEREBATE,
             .countdown = ActivityCountdown{.timerLabel = "mCD", .restarts = true, .outlivesPage = true}.orClosed()}) {
    on("onRecharge", &RechargeRebatePage::onRecharge);
    on("onReceive", [this] { ask(ZQ_pb::RECHARGE_REBATE_AWARD_C); });
    on(ZQ_pb::RECHARGE_REBATE_INFO_S, &RechargeRebatePage::showInfo);
    on(ZQ_pb::RECHARGE_REBATE_AWARD_S, &RechargeRebatePage::showClaimed);
  }

 private:
  void getPageInfo() override { ask(ZQ_pb::RECHARGE_REBATE_INFO_C); }

  // The opcode's type fixes the message type, so the info and the claim request share this code;
  // both must have an activityid field.
  template <class Request>
  void ask(protocol::Opcode<Request> opcode) {
    Request request;
    // Asks for the activity that serves this page under the current activity id, and falls back to
    // RECHARGE_REBATE when servedBy finds none.
    request.set_activityid(
        ActivityConfig::servedBy(name(), game().use<GlobalData>().nowActivityId).value_or(Const_pb::RECHARGE_REBATE));
    send(opcode, request);
  }

  void showInfo(const Activity_pb::ZQRebateInfoRet& info) {
    // The time left alone picks the phase: above 0 the recharge side shows, at 0 or below the
    // receive side.
    const bool isRecharging = info.surplustime() > 0;
    const int64_t recharged = info.accrechargediamond();
    setRemainTime(info.surplustime());
    // The claim button depends on whether the receiveaward field is present at all, since an
    // absent field would also read as 0.
    setVisible(
        {{"mRechargeNode", isRecharging}, {"mReceiveNode", !isRecharging}, {"mReceiveBtn", info.has_receiveaward()}});
    // A present value of 0 means that the share can still be claimed; any other value disables the
    // button.
    setEnabled("mReceiveBtn", info.receiveaward() == 0);
    // The two sides have labels of their own, so recharged and canreceivediamond are each written
    // twice, whichever side is visible.
    setText({{"mSurplusDays", info.has_leftdays() ? text("@RebateLeftDays", info.leftdays()) : ""},
             {"mCurrentDiamondsNum", text("@RebateCurrentDiamondsNum", recharged)},
             {"mReceiveDiamondsNum", text("@RebateReceiveDiamondsNum", info.canreceivediamond())},
             {"mCumulativeDiamondsNum", text("@RebateCumulativeDiamondsNum", recharged)},
             {"mReceiveDiamondsTodayNum", text("@RebateReveiveDiamondsTodayNum", info.canreceivediamond())}});
    // The bar belongs to the recharge phase and is left as it was afterwards.
    if (isRecharging && recharged >= 0) setProgress("mBar", static_cast<double>(recharged) / kDiamondsOfAFullBar);
  }

  void showClaimed(const Activity_pb::ZQRebateAwardRet& reply) {
    // Reads the claim state from the reply by the same rule as showInfo, so 0 would leave the
    // button enabled.
    setEnabled("mReceiveBtn", reply.receiveaward() == 0);
    auto& activities = game().use<ActivityInfo>();
    // Takes the id from ActivityInfo, as the rebate shown need not run under this page's default
    // id.
    activities.decreaseReward(activities.rebateId());
  }
};

}  // namespace

void addRechargeRebatePage(PageCatalogue& pages) { pages.add<RechargeRebatePage>("RechargeRebatePage"); }
