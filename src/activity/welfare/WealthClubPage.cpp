// A daily share, in diamonds, of what the whole server has recharged.
#include "activity/ActivityBasePage.h"
#include "activity/ActivityRecords.h"
#include "activity/welfare/WelfarePages.h"
#include "config/GameConfig.h"
#include "protobuf/Activity2.pb.h"
#include "protobuf/Const_pb.h"

namespace {

// isGetGift holds the server's status: 0 bars the claim until the player recharges, 1 means
// claimed, and any other value lets claim send its request.
struct WealthClubRecord {
  static constexpr int kNotRecharged = 0;
  static constexpr int kClaimed = 1;

  // The whole server's recharge today.
  int64_t totalGold = 0;
  int64_t getGift = 0;
  int64_t isGetGift = kNotRecharged;
};

class WealthClubPage final : public ActivityBasePage {
 public:
  explicit WealthClubPage(Game& game)
      : ActivityBasePage(
            game, "WealthClubPage",
            {.id = Const_pb::GOLD_CLUB,
             .layoutFile = "Act_WealthClubPopUp",
             .back = ActivityBack::refreshListAndPop,
             .helpKey = GameConfig::HelpKey::HELP_WealthClubGIFT,
             .countdown = ActivityCountdown{
                 .timerName = "Activity_WealthClubGift", .restarts = true, .closesPage = true, .followsTimer = true}}) {
    on("onReceiveWelfare", &WealthClubPage::claim);
    on(ZQ_pb::GOLD_CLUB_INFO_S, &WealthClubPage::takeInfo);
    on(ZQ_pb::GET_GOLD_CLUB_WELFARE_S, &WealthClubPage::celebrate);
    // The flag must fall before refreshPage, which would otherwise skip the waiting animation that
    // replaces the finished one.
    onAnimationDone("AchieveRewardAni", [this] {
      isCelebrating_ = false;
      unblockTouch();
      refreshPage();
    });
  }

 private:
  void getPageInfo() override { send(ZQ_pb::GOLD_CLUB_INFO_C, Wait::no); }
  // Leaving during the celebration would otherwise keep the flag set, and refreshPage would start
  // no animation on the next visit.
  void onExit() override { isCelebrating_ = false; }

  void takeInfo(const Activity2_pb::ZQGoldClubInfoRet& info) {
    // The values are matched by position, so their order must follow the record's fields:
    // totalGold, getGift, isGetGift.
    record_ = {info.todayserverrecharge(), info.curcangetgold(), info.todaygetstatus()};
    setRemainTime(info.lefttimes());
    refreshPage();
  }

  void refreshPage() override {
    // This one state sets the button, the idle animation and the reward mark, so the three agree.
    const bool isClaimed = record_.isGetGift == WealthClubRecord::kClaimed;
    setEnabled("mReceiveWelfareBtn", !isClaimed);
    // Another timeline would cancel the one whose end lifts the touch block.
    if (!isCelebrating_) runAnimation(isClaimed ? "DefaultWaitAni" : "DefaultBagAni");
    setVisible("mAniNode", true);
    setText({{"mUpperLimitNum", text("@UpperLimitNum", GameConfig::wealthClubMaxNum)},
             {"mTodayRechargeTotalNum", text("@TodayRechargeTotalNum", record_.totalGold)},
             {"mCanReceiveDiamondNum", record_.getGift}});
    if (isClaimed) decreaseReward();
  }

  void claim() {
    // Only the missing recharge is refused here; a claimed gift is held back by the button that
    // refreshPage disables.
    if (record_.isGetGift == WealthClubRecord::kNotRecharged) return notify("@WealthClubNeedRecharge");
    send(ZQ_pb::GET_GOLD_CLUB_WELFARE_C, Wait::no);
    refreshPage();
  }

  // Stores the new status but doesn't redraw: the button and labels follow when the animation
  // ends, while touch is blocked until then.
  void celebrate(const Activity2_pb::ZQGoldClubGetWelfareRet& reply) {
    record_.isGetGift = reply.todaygetstatus();
    setRemainTime(reply.lefttimes());
    runAnimation("AchieveRewardAni");
    blockTouch();
    // From here an info reply may still update the record and the labels, but refreshPage leaves
    // the running animation alone.
    isCelebrating_ = true;
  }

  WealthClubRecord& record_ = activityRecord<WealthClubRecord>(game());
  // Belongs to the page and not to the record, since it describes an animation on this screen and
  // nothing that the server knows.
  bool isCelebrating_ = false;
};

}  // namespace

void addWealthClubPage(PageCatalogue& pages) { pages.add<WealthClubPage>("WealthClubPage"); }
