// The tribe awards: a lucky draw that climbs through five levels of rewards.
#include "activity/ActivityBasePage.h"
#include "activity/ActivityRecords.h"
#include "activity/draws/DrawPages.h"
#include "config/ActivityTables.h"
#include "config/GameConfig.h"
#include "host/scene/ScrollView.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Const_pb.h"
#include "ui/RewardSlots.h"

namespace {

// The highest stage taken from the server as a level; a stage above it means that the player has
// finished.
constexpr int kLevels = 5;
constexpr int kRewardSlots = 3;
// The pause between a press on an arrow and the start of the slide.
constexpr double kTurnDelay = 0.1;
constexpr float kTurnSeconds = 0.2F;

// Shared by the draw page, which fills it, and the reward page, which shows rewardIds.
struct TribeAwardsDataManager {
  // Of the latest draw, until the next reply.
  Rewards rewardIds;
  // The level on view, and the player's own.
  int currentIndex = 1;
  int currentState = 1;
  int64_t totalConsume = 0;
  int64_t leftTimes = 0;
  int64_t trueLuckyValue = 0;

  bool isOnOwnLevel() const { return currentIndex == currentState; }
  // The lucky value belongs to the player's own level. With level 3 and a value of 40, a look at
  // level 2 shows 0.
  int64_t currentLuckyValue() const { return isOnOwnLevel() ? trueLuckyValue : 0; }
};

// Draws both the cells of the strip and the reward page, so the two layouts must use the same node
// names.
void drawRewards(View& view, const Rewards& rewards) {
  NodeHelper::fillRewardItemWithParams(view, rewards, kRewardSlots,
                                       {.countNode = "mReward",
                                        .nameNode = "mRewardName",
                                        .frameNode = "mMaterialFrame",
                                        .picNode = "mRewardPic",
                                        .tipEvent = "onRewardFrame"});
}

// Keeps two levels apart: the one on view, which the arrows move, and the player's own, which only
// the server's info changes. Drawing is possible only while they are the same.
class TribeAwardsPage final : public ActivityBasePage {
 public:
  explicit TribeAwardsPage(Game& game)
      : ActivityBasePage(game, "TribeAwardsPage",
                         {.id = Const_pb::COMMENDATION_TRIBE,
                          .layoutFile = "Act_TribeAwardsPopUp",
                          .back = ActivityBack::refreshListAndPop,
                          .helpKey = GameConfig::HelpKey::HELP_TRIBEAWAED,
                          .countdown = ActivityCountdown{.timerName = "Activity_TribeAward", .closesPage = true}}) {
    on("onLucky", &TribeAwardsPage::onLucky);
    on("onLeftBtn", [this] { turnBy(-1); });
    on("onRightBtn", [this] { turnBy(1); });
    on(ZQ_pb::COMMENDATION_TRIBE_INFO_S, &TribeAwardsPage::takeInfo);
    // Only the rewards are taken from this reply; the level, the lucky value and the times left
    // wait for the next info.
    on(ZQ_pb::COMMENDATION_TRIBE_LUCK_S, [this](const Activity_pb::ZQCommendationTribeLuck& draw) {
      record_.rewardIds = common::parseItemWithComma(draw.rewards());
      showOwnLevel();
    });
  }

 private:
  void onEnter() override {
    isDone_ = false;
    // These would show stale or empty figures until the info arrives; refreshPage() brings them
    // back as far as they apply.
    setVisible({{"mActivityDaysNum", false}, {"mLeftNode", false}, {"mRightNode", false}, {"mLuckyValue", false}});
    send(ZQ_pb::COMMENDATION_TRIBE_INFO_C, Wait::no);
    list("mContent")
        .show("Act_TribeAwardsContent", levels_.rows(),
              [](Row& cell, const TribeAwardRow& level) { drawRewards(cell, level.award); }, {.horizontal = true});
    // The strip may move only through showOwnLevel() and turnBy(). Were it dragged by hand, the
    // cell in view would no longer match currentIndex and the figures around it.
    strip().setTouchEnabled(false);
    strip().setBounceable(false);
  }

  void takeInfo(const Activity_pb::ZQCommendationTribe& info) {
    // A stage of 6 sets the flag and is then clamped to level 5, so the page stays on the last
    // level with drawing switched off.
    if (info.curstage() > kLevels) isDone_ = true;
    // The whole record is replaced, so the rewards of the last draw are emptied and currentIndex
    // falls back to 1 until showOwnLevel() sets it. The stage is clamped before the cast, so a
    // figure too big for an int can't be cut to a wrong level.
    record_ = {.currentState = static_cast<int>(std::clamp<int64_t>(info.curstage(), 1, kLevels)),
               .totalConsume = info.costgold(),
               .leftTimes = info.leftcount(),
               .trueLuckyValue = info.curluckyvalue()};
    setRemainTime(info.lefttime());
    showOwnLevel();
  }

  // Jumps without a slide, and drops whatever level the player was looking at.
  void showOwnLevel() {
    record_.currentIndex = record_.currentState;
    strip().setContentOffset(offsetOfLevel());
    refreshPage();
  }

  void turnBy(int step) {
    // The upper bound is at least 1 because clamp needs its bounds in order, even when the table
    // is empty. A step past either end stays where it is.
    record_.currentIndex = std::clamp(record_.currentIndex + step, 1, std::max(levels_.size(), 1));
    // The index has changed already, and the timer reads it only when it fires. After two quick
    // presses, both timers therefore head for the latest level.
    after(kTurnDelay, [this] {
      strip().setContentOffsetInDuration(offsetOfLevel(), kTurnSeconds);
      refreshPage();
    });
  }

  void refreshPage() override {
    const int index = record_.currentIndex;
    setVisible({{"mActivityDaysNum", true},
                {"mLuckyValue", true},
                {"mLeftNode", index > 1},
                {"mRightNode", index < levels_.size()}});
    setText({{"mDrawIncentive", text("@TribeAwardsDrawIncentive", index)},
             {"mSurplusNum", text("@TribeAwardsSurplusNumber", record_.leftTimes)},
             {"mCumulativeNum", text("@TribeAwardsCumulativeConsumption", record_.totalConsume)}});
    // A level that the table lacks leaves the lucky value and the cost as they were last drawn.
    if (const TribeAwardRow* level = levels_.lookup(index)) {
      const int64_t luck = record_.currentLuckyValue();
      setProgress("mLuckyValue", common::ratio(static_cast<double>(luck), level->luckyvalue));
      setText({{"mLuckyValueNum", text("@TribeAwardsLuckyValue", luck, level->luckyvalue)},
               {"mIntegralConsumeNum", text("@ConsumeScore", level->score)}});
    }
    // Drawing needs the player's own level in view, and is over for good once the last level is
    // passed.
    setEnabled("mLuckyNode", !isDone_ && record_.isOnOwnLevel());
    if (record_.leftTimes <= 0) decreaseReward();
  }

  // Refuses on the last known number of times left, before asking the server.
  void onLucky() {
    if (record_.leftTimes <= 0) return notify("@LeftTimesLimited");
    send(ZQ_pb::COMMENDATION_TRIBE_LUCK_C, Wait::no);
  }

  ScrollView& strip() const { return node<ScrollView>("mContent"); }
  // Each cell is taken to be as wide as the view. Level 1 lies at 0, and with a view 600 wide
  // level 3 lies at (1 - 3) * 600 = -1200.
  Point offsetOfLevel() const { return {static_cast<float>(1 - record_.currentIndex) * strip().viewSize().width, 0}; }

  TribeAwardsDataManager& record_ = activityRecord<TribeAwardsDataManager>(game());
  const Table<TribeAwardRow>& levels_ = ConfigManager::getTribeAwardCfg(game());
  // A reply of this visit has said that the last level is behind the player.
  bool isDone_ = false;
};

// Shows the rewards that the latest draw left in the record, so it has to be opened after the
// draw's reply and before the next info empties them.
class TribeAwardsRewardPage final : public Page {
 public:
  explicit TribeAwardsRewardPage(Game& game)
      : Page(game, "TribeAwardsRewardPage", {.layoutFile = "Act_TribeAwardsRewardPopUp"}) {
    for (const char* event : {"onClose", "onCancel", "onConfirm"}) on(event, &TribeAwardsRewardPage::close);
  }

 private:
  void onEnter() override { drawRewards(*this, activityRecord<TribeAwardsDataManager>(game()).rewardIds); }
};

}  // namespace

void addTribeAwardsPages(PageCatalogue& pages) {
  pages.add<TribeAwardsPage>("TribeAwardsPage");
  pages.add<TribeAwardsRewardPage>("TribeAwardsRewardPage");
}
