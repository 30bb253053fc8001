// The treasure raiders: a chest to strike, the surprise chest that a strike may turn up, and the previews of both.
#include <utility>

#include "activity/ActivityBasePage.h"
#include "activity/ActivityRecords.h"
#include "activity/draws/DrawPages.h"
#include "config/ActivityTables.h"
#include "config/GameConfig.h"
#include "host/Log.h"
#include "player/UserInfo.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Const_pb.h"
#include "ui/RewardSlots.h"

namespace {

// The size of the bigger search, which the server prices on its own as tenCostGold.
constexpr int kBatch = 10;
// How long a request may go unanswered before search() gives the touches back.
constexpr double kReplyPatience = 10;

// Which of the two previews TreasureRaiderRewardPage draws; preview() sets it just before pushing
// that page.
enum class RaiderPreview { box, reward };

// One record serves all three pages, since each gets it through activityRecord. The main page
// fills it from the server's replies, the box page reads showItems and the reward page reads
// boxOrReward.
struct TreasureRaiderDataHelper {
  // What the surprise chest holds; empty when the last reply met none.
  Rewards showItems;
  int64_t freeTreasureTimes = 0;
  int64_t leftTreasureTimes = 0;
  int64_t onceCostGold = 0;
  int64_t tenCostGold = 0;
  RaiderPreview boxOrReward = RaiderPreview::box;

  // In diamonds, after the free searches. A double, so that no figure from the server can overflow it.
  double priceOf(int searches) const {
    // A single search is free while one free search is left. For ten, each free search takes one
    // single price off the price of the batch: with 100 for one, 900 for ten and 3 free, the price
    // is 900 - 300 = 600. With 10 free it would come to -100, so the floor of 0 applies.
    const auto once = static_cast<double>(onceCostGold);
    if (searches == 1) return freeTreasureTimes > 0 ? 0 : once;
    return std::max(static_cast<double>(tenCostGold) - static_cast<double>(freeTreasureTimes) * once, 0.0);
  }
};

// A search is a strike, then the request, then a reveal. Touches are blocked from the first to the end of the last.
class TreasureRaiderPage final : public ActivityBasePage {
 public:
  explicit TreasureRaiderPage(Game& game)
      : ActivityBasePage(game, "TreasureRaiderPage",
                         {.id = Const_pb::TREASURE_RAIDER,
                          .layoutFile = "Act_TreasureRaidersPopUp",
                          .back = ActivityBack::refreshListAndPop,
                          .helpKey = GameConfig::HelpKey::HELP_TREASURERAIDER,
                          .countdown = ActivityCountdown{.timerName = "Activity_TreasureRaider",
                                                         .endKey = "@ActivityEnd",
                                                         .endedAtFirst = EndedAtFirst::unlessSeenRunning,
                                                         .negativeIsUnknown = true,
                                                         .closesPage = true}}) {
    on("onSearchOnce", [this] { strike(1); });
    on("onSearchTen", [this] { strike(kBatch); });
    on("onRewardPreview", [this] { preview(RaiderPreview::reward); });
    on("onBoxPreview", [this] { preview(RaiderPreview::box); });
    on(ZQ_pb::TREASURE_RAIDER_INFO_S, &TreasureRaiderPage::takeInfo);
    on(ZQ_pb::TREASURE_RAIDER_SEARCH_S, &TreasureRaiderPage::takeResult);
    on(ZQ_pb::ERROR_CODE, &TreasureRaiderPage::abandonSearch);
    // One handler serves all three timelines. It tells the end of a strike from the end of a
    // reveal by whether nSearchTimes_ still holds a count.
    for (const char* timeline : {"HitChest", "OpenChest", "TwinkleLight"}) {
      onAnimationDone(timeline, &TreasureRaiderPage::goOn);
    }
  }

 private:
  void getPageInfo() override { send(ZQ_pb::TREASURE_RAIDER_INFO_C); }

  // Leaving in the middle of a search has to lift the touch block and drop the waiting count, or a
  // timeline that ends later could still send the request. Clearing bIsMeetBox_ likewise keeps a
  // late end from pushing the box page.
  void onExit() override {
    abandonSearch();
    bIsMeetBox_ = false;
  }

  // The reveal that would have lifted the block may not come after a failed packet, so the search
  // is given up here.
  void onPacketError() override {
    BasePage::onPacketError();
    abandonSearch();
  }

  void takeInfo(const Activity_pb::ZQTreasureRaiderInfoSync& info) {
    // The record is replaced whole, in the order of its fields. boxOrReward is the player's own
    // choice and not in the message, so its old value is passed back in.
    record_ = {common::parseItemWithComma(info.items()),
               info.freetreasuretimes(),
               info.lefttreasuretimes(),
               info.oncecostgold(),
               info.tencostgold(),
               record_.boxOrReward};
    // Items may come with the plain info too, not just with a search's result. Then the chest
    // opens at once, and the end of that timeline pushes the box page.
    if (!record_.showItems.empty()) {
      bIsMeetBox_ = true;
      runAnimation("OpenChest");
    }
    setRemainTime(info.lefttime());
    refreshPage();
  }

  void takeResult(const Activity_pb::ZQTreasureRaiderInfoSync& result) {
    // Cleared before takeInfo, so that afterwards the flag speaks for this reply alone. Without a
    // chest, "TwinkleLight" plays instead: either way a timeline ends, and its end is what lets
    // goOn() unblock the touches.
    bIsMeetBox_ = false;
    takeInfo(result);
    if (!bIsMeetBox_) runAnimation("TwinkleLight");
  }

  void refreshPage() override {
    // The two prices are shown as the server gave them; the discount for free searches is worked
    // out only in priceOf().
    setText({{"mOnceConsumption", text("@TreasureRaiderUseGoldNums", record_.onceCostGold)},
             {"mTenConsumption", text("@TreasureRaiderUseGoldNums", record_.tenCostGold)},
             {"mFreeNum", text("@RouletteLeftTimes", record_.freeTreasureTimes)},
             {"mSearchTimes", text("@RouletteLeftTimes", record_.leftTreasureTimes)},
             {"mDiamondNum", player().gold()}});
    if (record_.freeTreasureTimes <= 0) decreaseReward();
  }

  // Both checks use the last figures received, before anything is sent. A batch isn't cut down to
  // fit: with 9 searches left, a request for ten is refused.
  void strike(int searches) {
    if (record_.leftTreasureTimes < searches) return notify("@TreasureRaiderNoLeftTimes");
    if (player().gold() < record_.priceOf(searches)) return notify("@TreasureRaiderNotEnough");
    // The count has to be in place before the timeline can end, because goOn() sends a request
    // only if it finds one. The new strike number makes the timer of any earlier search void.
    nSearchTimes_ = searches;
    ++strikes_;
    runAnimation("HitChest");
    blockTouch();
  }

  // Whichever timeline has ended: a reply's may have taken the strike's place.
  void goOn() {
    // Taking the count out also clears it, so one strike sends one request. After strike(10), the
    // end of "HitChest" finds 10 and searches; the end of the reply's timeline finds nothing,
    // unblocks the touches and shows the surprise chest if there is one.
    if (const auto searches = std::exchange(nSearchTimes_, std::nullopt)) return search(*searches);
    unblockTouch();
    if (std::exchange(bIsMeetBox_, false)) PageManager::pushPage(game(), "TreasureRaiderBoxPage");
  }

  void search(int searches) {
    Activity_pb::ZQTreasureRaiderSearch request;
    request.set_searchtimes(searches);
    send(ZQ_pb::TREASURE_RAIDER_SEARCH_C, request);
    // Any packet ends the host's waiting state, so a lost reply need not show as a timeout.
    after(kReplyPatience, [this, strike = strikes_] {
      if (strike == strikes_) abandonSearch();
    });
  }

  // Used for errors, timeouts and leaving alike, so it must also do no harm when no search is
  // pending. If the strike's timeline is still running, its end finds no count and sends nothing.
  void abandonSearch() {
    nSearchTimes_.reset();
    unblockTouch();
  }

  // The kind is stored first, because the pushed page reads it when it is entered.
  void preview(RaiderPreview kind) {
    record_.boxOrReward = kind;
    PageManager::pushPage(game(), "TreasureRaiderRewardPage");
  }

  // A reference to the shared record, so that assigning to it in takeInfo() changes what the other
  // pages see.
  TreasureRaiderDataHelper& record_ = activityRecord<TreasureRaiderDataHelper>(game());
  // The searches to ask for when the timeline ends.
  std::optional<int> nSearchTimes_;
  // A surprise chest waits to be shown when the running timeline ends.
  bool bIsMeetBox_ = false;
  // Numbers the strikes for the timers. It is only compared for equality, so wrapping round does
  // no harm.
  unsigned strikes_ = 0;
};

// Shows what the surprise chest held. Both ways of closing it go through confirm(), so the server
// hears of it whichever the player uses.
class TreasureRaiderBoxPage final : public Page {
 public:
  explicit TreasureRaiderBoxPage(Game& game)
      : Page(game, "TreasureRaiderBoxPage", {.layoutFile = "Act_TreasureRaidersRewardAchievePopUp"}) {
    for (const char* event : {"onClose", "onCancel"}) on(event, &TreasureRaiderBoxPage::confirm);
  }

 private:
  // The layout has a set of slots for each number of items.
  static constexpr std::array kSets{"OneMaterial", "TwoMaterial", "ThreeMaterial"};

  // With no items, or more than the layout has sets for, the slots are left unfilled, but the page
  // can still be closed and so still confirms.
  void onEnter() override {
    const Rewards& items = activityRecord<TreasureRaiderDataHelper>(game()).showItems;
    if (items.empty()) return;
    if (items.size() > kSets.size()) return logWarning("TreasureRaiderBoxPageBase:onEnter ERROR:items not correct!");

    const int count = static_cast<int>(items.size());
    // The checks above keep the count between 1 and 3, so the index is in range. Two items take
    // kSets[1], which leads to names such as "mTwoMaterialNode" and "onTwoMaterialBtn".
    const std::string set = kSets[count - 1];
    setVisible(numbered("mSkillNode", count), true);
    NodeHelper::fillRewardItemWithParams(*this, items, count,
                                         {.mainNode = "m" + set + "Node",
                                          .countNode = "m" + set + "Num",
                                          .nameNode = "m" + set + "Name",
                                          .frameNode = "m" + set + "Btn",
                                          .picNode = "m" + set + "Pic",
                                          .digits = 2,
                                          .tipEvent = "on" + set + "Btn"});
  }

  void confirm() {
    send(ZQ_pb::TREASURE_RAIDER_CONFIRM_C);
    close();
  }
};

// One page for both previews: the title, the text and the prize table all follow the choice kept
// in the record.
class TreasureRaiderRewardPage final : public Page {
 public:
  explicit TreasureRaiderRewardPage(Game& game)
      : Page(game, "TreasureRaiderRewardPage", {.layoutFile = "Act_TreasureRaidersRewardPopUp"}) {
    for (const char* event : {"onClose", "onCancel"}) on(event, &TreasureRaiderRewardPage::close);
  }

 private:
  // Both the length at which a line is full and the number of slots filled in each row.
  static constexpr int kPerRow = 4;

  void onEnter() override {
    const bool isBox = activityRecord<TreasureRaiderDataHelper>(game()).boxOrReward == RaiderPreview::box;
    setText({{"mRewardTitle", text(isBox ? "@BoxPreviewTitle" : "@RewardPreviewTitle")},
             {"mRewardPreviewText", text(isBox ? "@BoxPreviewText" : "@RewardPreviewText")}});

    std::vector<Rewards> lines;
    for (const PrizeRow& prize :
         isBox ? ConfigManager::getTresureRaiderBoxCfg(game()) : ConfigManager::getTresureRaiderRewardCfg(game())) {
      // A new line is begun only when a prize needs it, so there is never an empty one at the end.
      // Ten prizes give lines of 4, 4 and 2, and an empty table gives no lines.
      if (lines.empty() || lines.back().size() == kPerRow) lines.emplace_back();
      lines.back().push_back(prize.items);
    }
    list("mContent").show("Act_TreasureRaidersRewardContent", std::move(lines), [](Row& row, const Rewards& line) {
      NodeHelper::fillRewardItemWithParams(
          row, line, kPerRow,
          {.mainNode = "mTreasureHuntRewardNode", .frameNode = "mFeet", .picNode = "mTextPic", .tipEvent = "onFeet"});
    });
  }
};

}  // namespace

// The names must match those given to pushPage, which finds pages by name.
void addTreasureRaiderPages(PageCatalogue& pages) {
  pages.add<TreasureRaiderPage>("TreasureRaiderPage");
  pages.add<TreasureRaiderBoxPage>("TreasureRaiderBoxPage");
  pages.add<TreasureRaiderRewardPage>("TreasureRaiderRewardPage");
}
