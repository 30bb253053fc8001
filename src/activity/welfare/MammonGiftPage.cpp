// A gift of diamonds for the player's own recharges.
#include <fmt/core.h>

#include "activity/ActivityBasePage.h"
#include "activity/ActivityRecords.h"
#include "activity/welfare/WelfarePages.h"
#include "config/GameConfig.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Const_pb.h"

namespace {

// needGold carries three states: above 0 is the amount still missing, 0 means the gift can be
// opened, and kNoMoreGifts means none is left.
struct MammonGiftRecord {
  static constexpr int kNoMoreGifts = -1;

  // Still to recharge before the gift opens.
  int64_t needGold = 0;
  int64_t totalGold = 0;

  std::string imagePath() const {
    // A needGold of 500 gives picture 1, 0 gives picture 2 and -1 gives picture 3.
    const int picture = needGold > 0 ? 1 : needGold == kNoMoreGifts ? 3 : 2;
    return fmt::format("UI/Activities/MammonGift/u_TextPic{}.png", picture);
  }
};

class MammonGiftPage final : public ActivityBasePage {
 public:
  explicit MammonGiftPage(Game& game)
      : ActivityBasePage(game, "MammonGiftPage",
                         {.id = Const_pb::FORTUNE,
                          .layoutFile = "Act_MammonGiftPopUp",
                          .back = ActivityBack::refreshListAndPop,
                          .helpKey = GameConfig::HelpKey::HELP_MAMMONGIFT,
                          .countdown = ActivityCountdown{
                              .timerName = "Activity_MammonGift", .closesPage = true, .followsTimer = true}}) {
    on("onOpenGift", &MammonGiftPage::openGift);
    // The lambda redraws from the record after starting the recharge; new amounts come only with
    // the next FORTUNE_INFO_S.
    on("onDecisiveRecharge", [this] {
      onRecharge();
      refreshPage();
    });
    // Lifts the touch block that openGift sets, so the animation's name must match the one run
    // there.
    onAnimationDone("OpenGift", &MammonGiftPage::unblockTouch);
    on(ZQ_pb::FORTUNE_INFO_S, &MammonGiftPage::takeInfo);
    on(ZQ_pb::FORTUNE_REWARD_S, &MammonGiftPage::refreshPage);
  }

 private:
  void getPageInfo() override { send(ZQ_pb::FORTUNE_INFO_C, Wait::no); }

  void takeInfo(const Activity_pb::ZQFortuneInfo& info) {
    // Replaces both amounts together, so the picture and the labels come from the same reply.
    record_ = {.needGold = info.leftrechargevalue(), .totalGold = info.rechargevalue()};
    setRemainTime(info.lefttime());
    refreshPage();
  }

  void refreshPage() override {
    // The missing amount is shown only while there is one; at 0 or -1 the picture alone tells the
    // state.
    setVisible({{"mTextPic", true}, {"mRechargeNumLab", record_.needGold > 0}});
    setImage("mTextPic", record_.imagePath());
    setText({{"mRechargeNumLab", text("@MammonGiftNeedGold", record_.needGold)},
             {"mRechargeNum", text("@TotalGold", record_.totalGold)}});
    // Any value but 0 means that there is nothing to open now, either because gold is missing or
    // because the gifts are used up.
    if (record_.needGold != 0) decreaseReward();
  }

  void openGift() {
    // Needs its own test: -1 is not above 0, so the next check alone would let it through to the
    // request.
    if (record_.needGold == MammonGiftRecord::kNoMoreGifts) return notify("@CountLimited");
    if (record_.needGold > 0) return notify("@GoldLimited");
    // Touch stays blocked until the OpenGift animation ends, which keeps a second press from
    // sending another request meanwhile.
    blockTouch();
    runAnimation("OpenGift");
    send(ZQ_pb::FORTUNE_REWARD_C, Wait::no);
    refreshPage();
  }

  MammonGiftRecord& record_ = activityRecord<MammonGiftRecord>(game());
};

}  // namespace

void addMammonGiftPage(PageCatalogue& pages) { pages.add<MammonGiftPage>("MammonGiftPage"); }
