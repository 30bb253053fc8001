/*
 * Shows a field of numbered snowballs to search for stamina, and a page that trades found items
 * for a reward. Every reply about the hunt goes through one path: it is copied into the shared
 * SnowfieldRecord, and then the view is redrawn from that record. Two countdowns, for the next
 * stamina and for the continuous search, write their remaining seconds back into the record and
 * ask for new info when they end. A running countdown is not restarted by a redraw, so it must be
 * stopped first when a new time has to take effect.
 */
#include "activity/snowfield/SnowfieldPages.h"

#include <fmt/core.h>

#include "activity/ActivityBasePage.h"
#include "activity/ActivityConfig.h"
#include "activity/ActivityRecords.h"
#include "activity/snowfield/SnowfieldRecord.h"
#include "config/ActivityTables.h"
#include "config/GameConfig.h"
#include "config/ResourceTables.h"
#include "dialogs/DecisionPage.h"
#include "host/services/GameMaths.h"
#include "item/UserItemManager.h"
#include "player/UserInfo.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Const_pb.h"
#include "ui/Countdown.h"
#include "ui/NodeHelper.h"
#include "ui/RewardSlots.h"

namespace {

namespace Snowfield = ActivityConfig::Snowfield;

// Cells are numbered from 1 to 12, and the number is also the suffix of the cell's node names.
constexpr int kCells = 12;

// A time of the record whose end makes the page ask for new info.
struct SnowTimer {
  const char* name;
  const char* label;
  // Points at the record's field, so that run and stop can serve both timers. It is read as the
  // starting time and overwritten at each tick.
  int64_t SnowfieldRecord::*secondsLeft;
};

constexpr SnowTimer kStaminaTimer{"SnowTreasureActivity_power_35", "mRecoveryTime",
                                  &SnowfieldRecord::nextPhycRecoverTime};
constexpr SnowTimer kSearchTimer{"SnowTreasureActivity_search_35", "mTimeLimit",
                                 &SnowfieldRecord::continueSearchLeftTime};

class SnowTreasurePage final : public ActivityBasePage {
 public:
  explicit SnowTreasurePage(Game& game)
      : ActivityBasePage(
            game, "SnowTreasurePage",
            {.id = Const_pb::SNOWFIELD_TREASURE,
             .layoutFile = "Act_SnowTreasureHuntPagePopUp",
             .back = ActivityBack::pop,
             .helpKey = GameConfig::HelpKey::HELP_SNOWTREASURE,
             .countdown = ActivityCountdown{.timerName = "SnowTreasureActivity_35", .timerLabel = "mCD"}}) {
    on("onAddEnergy", &SnowTreasurePage::onBuyEnergy);
    on("onTreasureExchange", [&game] { PageManager::pushPage(game, "SnowTreasureExchange"); });
    on("onCollectReward", &SnowTreasurePage::onSearchSwitch);
    on("onFrame1", &SnowTreasurePage::onShowGift);
    onNumbered("onSnowball", &SnowTreasurePage::onTreasure);
    onNumbered("onSnowBallFrame", &SnowTreasurePage::onShowItem);
    on(ZQ_pb::SNOWFIELD_TREASURE_INFO_S, [this](const Activity_pb::ZQSnowfieldTreasureInfoRet& info) {
      setRemainTime(info.activitylefttime());
      take(info);
    });
    on(ZQ_pb::SNOWFIELD_SEARCH_S, &SnowTreasurePage::take<Activity_pb::ZQSnowfieldSearchRet>);
    on(ZQ_pb::SET_CONTINUE_SEARCH_MODE_S, &SnowTreasurePage::take<Activity_pb::ZQSetContinueSearchModeRet>);
  }

 private:
  void getPageInfo() override { send(ZQ_pb::SNOWFIELD_TREASURE_INFO_C); }

  // Serves all three replies, with the record's overloads picking out what each one carries. The
  // record is filled first because refreshView reads nothing else of the reply.
  template <class Reply>
  void take(const Reply& reply) {
    record_.take(reply);
    // An absent field means no news, so a running search goes on; only a time sent as zero or less
    // ends it. The countdown is stopped here because refreshView starts timers but does not stop
    // them.
    if (reply.has_continuesearchlefttime() && reply.continuesearchlefttime() <= 0) stop(kSearchTimer);
    refreshView();
  }

  // The stamina has changed.
  void onRefreshPage(const std::string&) override {
    // Without this stop, run would leave the old countdown going, and its next tick would write
    // the old time over the new one in the record.
    stop(kStaminaTimer);
    drawStamina();
  }

  void refreshView() {
    drawStamina();
    if (record_.continueSearchLeftTime > 0) run(kSearchTimer);
    // Comes after the search timer is started, because both write to the same label and in single
    // mode the fixed text has to win.
    if (isSingleMode()) setText("mTimeLimit", text("@SnowTreasureDefaultTimes"));
    setText({{"mExplorationConsumptionNum", text("@ExplorationConsumptionNum", record_.nextSearchPhyc)},
             {"mExplorationNum", fmt::format("({}/{})", record_.curStage, record_.totalStage)},
             {"mTurnOnLab", text(isSingleMode() ? "@TurnOn" : "@TurnOff")}});
    drawStageReward();
    refreshItemView();
  }

  void drawStamina() {
    setText({{"mDiamondNUm", player().gold()}, {"mEnergyNum", fmt::format("{}/{}", record_.curPhyc, record_.maxPhyc)}});
    run(kStaminaTimer);
    // Written on every redraw, since run returns early when the timer is already going or no time
    // is left.
    setText(kStaminaTimer.label, GameMaths::formatSecondsToTime(record_.nextPhycRecoverTime));
  }

  // Leaves one that is running as it is.
  void run(const SnowTimer& timer) {
    int64_t& secondsLeft = record_.*timer.secondsLeft;
    // Does nothing without time to count, and nothing for a timer that still has time left.
    if (secondsLeft <= 0 || timeLeft(timer.name)) return;
    startTimer(timer.name, secondsLeft);
    // The timer is stopped before asking, so that the reply can start it again under the same
    // name. The name is captured by value, as the timer parameter belongs to this call.
    const auto askAgain = [this, name = timer.name] {
      stopTimer(name);
      getPageInfo();
    };
    // onTick holds a reference into the record, not a copy, so a later redraw shows the time as it
    // now stands.
    countdown(*this, timer.label)
        .follow(timer.name, {.onTick = [&secondsLeft](int64_t left) { secondsLeft = left; },
                             .onEnd = askAgain,
                             .shownSeconds = secondsLeft,
                             .keepsLastTime = true});
  }

  // Ends both halves: the label's countdown and the named timer that it follows. With the name
  // cleared, run can start it afresh.
  void stop(const SnowTimer& timer) {
    countdown(*this, timer.label).stop();
    stopTimer(timer.name);
  }

  bool isSingleMode() const { return record_.mode == SnowfieldRecord::kSingle; }

  // Stages count from 1 and the rewards from 0, so stage 1 reads entry 0. Stage 0, which the
  // record holds before any reply, and a stage past the end give no id.
  std::optional<int> stageRewardId() const {
    if (record_.curStage < 1 || record_.curStage > std::ssize(Snowfield::reward)) return std::nullopt;
    return Snowfield::reward.at(record_.curStage - 1);
  }

  // A stage's reward shows as any other, so one whose reward row is empty shows no slot. Only a stage that the
  // catalogue has no reward for shows the forbidden picture.
  void drawStageReward() {
    // Cleared first because the branch without a reward writes no text, and the name of the
    // previous stage's reward would stay.
    setText("mNum1", "");
    if (const std::optional<int> rewardId = stageRewardId()) {
      // The name stands in the count's label; the page answers taps itself.
      NodeHelper::fillRewardItemWithParams(
          *this, ConfigManager::getRewardById(game(), *rewardId), 1,
          {.mainNode = "mPrize", .countNode = "mNum", .nameNode = "mNum", .tipEvent = ""});
      return;
    }
    setVisible("mPrize1", true);
    NodeHelper::setMenuItemQuality(*this, "mFrame1", GameConfig::Default::Quality);
    setImage("mPic1", GameConfig::MercenarySkillState::forbidden);
  }

  // The first reward of a cell, or null if the cell has no entry or its award was empty. The
  // pointer leads into the record's map, so it must not be kept beyond the next reply, which may
  // clear or replace the cell.
  const Reward* foundIn(int cell) const {
    const auto found = record_.snowfieldCell.find(cell);
    return found == record_.snowfieldCell.end() || found->second.empty() ? nullptr : &found->second.front();
  }

  // Only the continuous mode leaves the searched snowballs open.
  void refreshItemView() {
    for (int cell = 1; cell <= kCells; ++cell) {
      const auto name = [cell](std::string_view stem) { return numbered(stem, cell); };
      // In single mode each cell counts as closed here, even if the record still holds what was
      // found in it.
      const Reward* found = record_.mode == SnowfieldRecord::kContinuous ? foundIn(cell) : nullptr;
      setVisible({{name("mSnowballNode"), !found}, {name("mHaveReceived"), !!found}, {name("mSnowBallPic"), !!found}});
      setText(name("mSnowBallNum"), found ? std::to_string(found->count) : "");
      if (found) {
        NodeHelper::fillResource(*this, *found, {.picNode = name("mSnowBallPic"), .frameNode = name("mSnowBallFrame")});
      } else {
        // Puts back the default frame, which an earlier find may have changed.
        NodeHelper::setMenuItemQuality(*this, name("mSnowBallFrame"), GameConfig::Default::Quality);
      }
    }
  }

  void onTreasure(int cell) {
    Activity_pb::ZQSnowfieldSearch request;
    request.set_snowfieldcellindex(cell);
    send(ZQ_pb::SNOWFIELD_SEARCH_C, request);
  }

  // Going from single to continuous is asked for at once, while leaving the continuous mode needs
  // a confirmation first. The mode in the record changes only when the reply comes.
  void onSearchSwitch() {
    if (record_.mode != SnowfieldRecord::kContinuous) return leaveMode(SnowfieldRecord::kSingle);
    PageManager::showConfirm(game(), text("@SearchSwitchTitle"), text("@SearchSwitchMsg"),
                             onYes([this] { leaveMode(SnowfieldRecord::kContinuous); }));
  }

  // The request names the mode in force, not the one wanted.
  void leaveMode(int mode) {
    Activity_pb::ZQSetContinueSearchMode request;
    request.set_type(mode);
    send(ZQ_pb::SET_CONTINUE_SEARCH_MODE_C, request);
  }

  void onBuyEnergy() {
    // The price in the question is the one known at the tap. The gold check reads the record again
    // when the player agrees, and sends nothing if the gold falls short.
    const std::string question = text("@BuyEnergyMsg", record_.todayBuyPhycTimes, record_.nextBuyPhycGold);
    PageManager::showConfirm(game(), text("@BuyEnergyTitle"), question, onYes([this] {
                               if (game().use<UserInfo>().isGoldEnough(record_.nextBuyPhycGold))
                                 send(ZQ_pb::SNOWFIELD_BUY_PHYC_C);
                             }));
  }

  void onShowGift() {
    const std::optional<int> rewardId = stageRewardId();
    // Both steps may come up empty: the stage may have no reward id, or the id no reward. In
    // either case the tap shows nothing.
    const std::optional<Reward> reward = rewardId ? ConfigManager::getFirstRewardById(game(), *rewardId) : std::nullopt;
    if (reward) GameUtil::showTip(*this, "mPrize1", *reward);
  }

  void onShowItem(int cell) {
    if (const Reward* found = foundIn(cell)) GameUtil::showTip(*this, numbered("mSnowBallPrize", cell), *found);
  }

  SnowfieldRecord& record_ = activityRecord<SnowfieldRecord>(game());
};

// Whether the trade is allowed is for the server to say.
class SnowTreasureExchange final : public Page {
 public:
  explicit SnowTreasureExchange(Game& game)
      : Page(game, "SnowTreasureExchange", {.layoutFile = "Act_SnowTreasureHuntPopUp"}) {
    on("onClose", &SnowTreasureExchange::close);
    on("onExchange", [this] { send(ZQ_pb::SNOWFIELD_EXCHANGE_C); });
    // The reply's content is not read: draw takes the counts anew from the item manager.
    on(ZQ_pb::SNOWFIELD_EXCHANGE_S, &SnowTreasureExchange::draw);
  }

 private:
  static constexpr int kItemSlots = 4;
  static constexpr int kRewardSlots = 3;

  void onEnter() override { draw(); }

  void draw() {
    Rewards owned;
    for (const int itemId : Snowfield::exchangeId) {
      owned.push_back({Reward::kTool, itemId, game().use<UserItemManager>().getCountByItemId(itemId)});
    }
    // The four owned items take slots 1 to 4, and the rewards start right after them, filling
    // slots 5 to 7. Changing kItemSlots therefore moves the rewards as well.
    fillSlots(owned, 1, kItemSlots);
    for (int slot = 1; const Reward& item : owned) setText(numbered("mNum", slot++), item.count);
    fillSlots(ConfigManager::getRewardById(game(), Snowfield::exchangeRewardId), kItemSlots + 1, kRewardSlots);
  }

  // Here first is the number of the first node, not an index into rewards.
  void fillSlots(const Rewards& rewards, int first, int count) {
    NodeHelper::fillRewardItemWithParams(*this, rewards, count,
                                         {.mainNode = "mPrize", .startIndex = first, .tipNode = "mPrize"});
  }
};

}  // namespace

void addSnowfieldPages(PageCatalogue& pages) {
  pages.add<SnowTreasurePage>("SnowTreasurePage");
  pages.add<SnowTreasureExchange>("SnowTreasureExchange");
}
