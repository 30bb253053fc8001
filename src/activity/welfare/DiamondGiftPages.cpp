// Two popups that pay diamonds: a gift for the player's own recharges, and a daily share of the whole server's.
#include <fmt/core.h>

#include "activity/ActivityBasePage.h"
#include "activity/ActivityRecords.h"
#include "activity/welfare/WelfarePages.h"
#include "config/GameConfig.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Activity2.pb.h"
#include "protobuf/Const_pb.h"

namespace {

// One number carries three states: above zero is the amount still to recharge, zero means a gift
// can be opened, and kNoMoreGifts means none is left.
struct MammonGiftRecord {
  static constexpr int kNoMoreGifts = -1;

  /// Still to recharge before the gift opens.
  int64_t needGold = 0;
  int64_t totalGold = 0;

  std::string imagePath() const {
    // With 300 still to recharge the picture is 1, at 0 it is 2, and at -1 it is 3.
    const int picture = needGold > 0 ? 1 : needGold == kNoMoreGifts ? 3 : 2;
    return fmt::format("UI/Activities/MammonGift/u_TextPic{}.png", picture);
  }
};

// The gift's state changes only through takeInfo. Opening a gift sends the request and plays the
// animation side by side, and the reward reply merely redraws from the record.
class MammonGiftPage final : public ActivityBasePage {
 public:
  explicit MammonGiftPage(Game& game)
      : ActivityBasePage(game, "MammonGiftPage",
                         {.id = Const_pb::FORTUNE,
                          .layoutFile = "Act_MammonGiftPopUp",
                          .back = ActivityBack::refreshListAndPop,
                          .helpKey = GameConfig::HelpKey::HELP_MAMMONGIFT,
                          .countdown = ActivityCountdown{.timerName = "Activity_MammonGift", .closesPage = true}}) {
    on("onOpenGift", &MammonGiftPage::openGift);
    on("onDecisiveRecharge", [this] {
      onRecharge();
      refreshPage();
    });
    // Lifts the block set in openGift. It hangs on the timeline's end and not on the reply, so the
    // name must match the one openGift plays.
    onAnimationDone("OpenGift", &MammonGiftPage::unblockTouch);
    on(ZQ_pb::FORTUNE_INFO_S, &MammonGiftPage::takeInfo);
    on(ZQ_pb::FORTUNE_REWARD_S, &MammonGiftPage::refreshPage);
  }

 private:
  void getPageInfo() override { send(ZQ_pb::FORTUNE_INFO_C, Wait::no); }

  void takeInfo(const Activity_pb::ZQFortuneInfo& info) {
    record_ = {.needGold = info.leftrechargevalue(), .totalGold = info.rechargevalue()};
    setRemainTime(info.lefttime());
    refreshPage();
  }

  void refreshPage() override {
    // The amount is hidden unless it is above zero, so the -1 of the last state does not show as a
    // number.
    setVisible({{"mTextPic", true}, {"mRechargeNumLab", record_.needGold > 0}});
    setImage("mTextPic", record_.imagePath());
    setText({{"mRechargeNumLab", text("@MammonGiftNeedGold", record_.needGold)},
             {"mRechargeNum", text("@TotalGold", record_.totalGold)}});
    // Holds in both states where there is no gift to open: still recharging, and none left.
    if (record_.needGold != 0) decreaseReward();
  }

  void openGift() {
    // The two refusals have their own messages; past them needGold is zero and the gift is open.
    if (record_.needGold == MammonGiftRecord::kNoMoreGifts) return notify("@CountLimited");
    if (record_.needGold > 0) return notify("@GoldLimited");
    blockTouch();
    runAnimation("OpenGift");
    send(ZQ_pb::FORTUNE_REWARD_C, Wait::no);
    refreshPage();
  }

  MammonGiftRecord& record_ = activityRecord<MammonGiftRecord>(game());
};

struct WealthClubRecord {
  static constexpr int kNotRecharged = 0;
  static constexpr int kClaimed = 1;

  /// The whole server's recharge today.
  int64_t totalGold = 0;
  // Diamonds the player can receive now, as the server counts them.
  int64_t getGift = 0;
  // Besides the two named values the server may send others; any value but kNotRecharged lets
  // claim send its request.
  int64_t isGetGift = kNotRecharged;
};

// The claim's reply starts a reward animation with touches blocked, and the end of that animation
// lifts the block and redraws. isCelebrating_ marks the time between, so that an info reply
// arriving then can update the texts without starting another timeline.
class WealthClubPage final : public ActivityBasePage {
 public:
  explicit WealthClubPage(Game& game)
      : ActivityBasePage(game, "WealthClubPage",
                         {.id = Const_pb::GOLD_CLUB,
                          .layoutFile = "Act_WealthClubPopUp",
                          .back = ActivityBack::refreshListAndPop,
                          .helpKey = GameConfig::HelpKey::HELP_WealthClubGIFT,
                          .countdown = ActivityCountdown{
                              .timerName = "Activity_WealthClubGift", .restarts = true, .closesPage = true}}) {
    on("onReceiveWelfare", &WealthClubPage::claim);
    on(ZQ_pb::GOLD_CLUB_INFO_S, &WealthClubPage::takeInfo);
    on(ZQ_pb::GET_GOLD_CLUB_WELFARE_S, &WealthClubPage::celebrate);
    onAnimationDone("AchieveRewardAni", [this] {
      // Cleared before refreshPage, which would otherwise skip the waiting animation.
      isCelebrating_ = false;
      unblockTouch();
      refreshPage();
    });
  }

 private:
  void getPageInfo() override { send(ZQ_pb::GOLD_CLUB_INFO_C, Wait::no); }
  // Leaving in the middle of the animation may mean its end is not heard. A flag left set would
  // keep refreshPage from starting any timeline on the next visit.
  void onExit() override { isCelebrating_ = false; }

  void takeInfo(const Activity2_pb::ZQGoldClubInfoRet& info) {
    // Filled by position: server total, the player's share, then the claim status.
    record_ = {info.todayserverrecharge(), info.curcangetgold(), info.todaygetstatus()};
    setRemainTime(info.lefttimes());
    refreshPage();
  }

  void refreshPage() override {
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
    // Only the player who has not recharged is stopped here. One who has already claimed is held
    // back by the disabled button that refreshPage sets.
    if (record_.isGetGift == WealthClubRecord::kNotRecharged) return notify("@WealthClubNeedRecharge");
    send(ZQ_pb::GET_GOLD_CLUB_WELFARE_C, Wait::no);
    refreshPage();
  }

  void celebrate(const Activity2_pb::ZQGoldClubGetWelfareRet& reply) {
    // The new status is stored now but drawn when the animation ends, so the button and the
    // waiting animation change only then.
    record_.isGetGift = reply.todaygetstatus();
    setRemainTime(reply.lefttimes());
    runAnimation("AchieveRewardAni");
    blockTouch();
    isCelebrating_ = true;
  }

  WealthClubRecord& record_ = activityRecord<WealthClubRecord>(game());
  bool isCelebrating_ = false;
};

}  // namespace

void addDiamondGiftPages(PageCatalogue& pages) {
  pages.add<MammonGiftPage>("MammonGiftPage");
  pages.add<WealthClubPage>("WealthClubPage");
}
