// The tavern's lanterns: three tabs of prizes, each with its own price and its own count of searches.
#include <utility>

#include "activity/ActivityBasePage.h"
#include "activity/ActivityRecords.h"
#include "activity/draws/DrawPages.h"
#include "config/ActivityTables.h"
#include "config/GameConfig.h"
#include "dialogs/DecisionPage.h"
#include "dialogs/MessageFlow.h"
#include "player/UserInfo.h"
#include "protobuf/Activity2.pb.h"
#include "protobuf/Const_pb.h"
#include "ui/RewardSlots.h"

namespace {

// Tabs are numbered from 1 in the layout, the table and the packets, while the record's array
// starts at 0; searchesLeft converts between them.
constexpr int kTabs = 3;
constexpr int kCoinTab = 1;
// Both the number of prize frames and the number of timelines, "Ani1" to "Ani8".
constexpr int kPrizeFrames = 8;
constexpr int kBatch = 10;

struct FindTreasureRecord {
  // By tab, from 0.
  std::array<int64_t, kTabs> leftSearchTimes{};
};

// What one tab offers. The cost is a single price for the whole tab, not one for each prize.
struct PrizeTab {
  Rewards reward;
  int cost = 0;
};

PrizeTab readTab(Game& game, int tab) {
  const auto& rows = ConfigManager::getFindTreasureCfg(game);
  PrizeTab prizes;
  // The walk stops at the first missing id, so the table's ids must run from 1 without a gap. The
  // order of the rows matters as well: a prize's position in its tab is the place that the server
  // names in a search result.
  for (int id = 1; const FindTreasureRow* row = rows.find(id); ++id) {
    if (row->type != tab) continue;
    // Tested before the push, so the list is empty only at the tab's first row and that row's cost
    // stands for the tab.
    if (prizes.reward.empty()) prizes.cost = row->cost;
    prizes.reward.push_back(row->reward);
  }
  return prizes;
}

// A search runs in steps: a button sends the request, playSearch collects the prizes from the
// reply and starts a timeline, and the end of that timeline calls showPrizes. The number of
// searches left changes only when the server reports it.
class FindTreasurePage final : public ActivityBasePage {
 public:
  explicit FindTreasurePage(Game& game)
      : ActivityBasePage(game, "FindTreasurePage",
                         {.id = Const_pb::FIND_TREASURE,
                          .layoutFile = "Act_SilverMoonPubPopUp",
                          .back = ActivityBack::pop,
                          .helpKey = GameConfig::HelpKey::HELP_FINDTREASURE,
                          .countdown = ActivityCountdown{.timerName = "Activity_FindTreasure"}.orClosed()}) {
    onNumbered("onTab", [this](int tab) {
      nowTab_ = std::clamp(tab, 1, kTabs);
      refreshPage();
    });
    on("onLight", &FindTreasurePage::lightOnce);
    on("onTenLight", &FindTreasurePage::lightTen);
    on(ZQ_pb::FIND_TREASURE_INFO_S, &FindTreasurePage::takeInfo);
    on(ZQ_pb::FIND_TREASURE_SEARCH_S, &FindTreasurePage::playSearch);
    for (int place = 1; place <= kPrizeFrames; ++place)
      onAnimationDone(numbered("Ani", place), &FindTreasurePage::showPrizes);
  }

 private:
  // Draws just the prizes and the tabs; the price and the searches left follow when takeInfo
  // handles the reply.
  void onEnter() override {
    send(ZQ_pb::FIND_TREASURE_INFO_C);
    nowTab_ = 1;
    drawTab();
  }

  // Prizes whose timeline was cut short are dropped from the list, or the next visit's popup would
  // show them as well.
  void onExit() override { getReward_.clear(); }

  // The record is cleared first, so tabs that a short reply leaves out show 0 and not an old
  // number. A reply with 2 counts leaves the third tab at 0, and a fourth count would be ignored.
  void takeInfo(const Activity2_pb::ZQFindTreasureInfoRet& info) {
    record_ = {};
    std::copy_n(info.leftsearchtimes().begin(), std::min(info.leftsearchtimes_size(), kTabs),
                record_.leftSearchTimes.begin());
    setRemainTime(info.lefttime());
    refreshPage();
  }

  void playSearch(const Activity2_pb::ZQFindTreasureLightRet& result) {
    // `type` becomes nowTab_, which indexes the record's array, so a value outside 1 to 3 must be
    // turned away before it is stored.
    if (result.type() < 1 || result.type() > kTabs) return;
    // The player may have switched tabs while the reply was on its way, so the page goes to the
    // tab that was searched.
    nowTab_ = static_cast<int>(result.type());
    searchesLeft() = result.leftsearchtimes();
    refreshPage();

    const Rewards prizes = readTab(game(), nowTab_).reward;
    int64_t lastPlace = 0;
    // Places count from 1, so place 3 is prizes[2]. A place beyond the tab's prizes adds nothing,
    // yet it still counts as the last one, and the last place picks the timeline.
    for (const int64_t place : result.rewardid()) {
      if (place >= 1 && place <= std::ssize(prizes)) getReward_.push_back(prizes[place - 1]);
      lastPlace = place;
    }
    // A place without a lantern has no timeline whose end would lift the block.
    if (lastPlace < 1 || lastPlace > kPrizeFrames) return showPrizes();
    runAnimation(numbered("Ani", lastPlace));
    // showPrizes lifts the block when the timeline ends.
    blockTouch();
  }

  // Also reached without a timeline. The exchange empties the list as it hands the prizes over, so
  // they can't pop up a second time.
  void showPrizes() {
    unblockTouch();
    common::popRewardString(game(), std::exchange(getReward_, {}));
  }

  void drawTab() {
    NodeHelper::fillRewardItem(*this, readTab(game(), nowTab_).reward, kPrizeFrames);
    for (int tab = 1; tab <= kTabs; ++tab) setSelected(numbered("mTab", tab), tab == nowTab_);
  }

  void refreshPage() override {
    drawTab();
    const bool takesCoins = nowTab_ == kCoinTab;
    setText({{"mCostLabel", text(takesCoins ? "@CostCoin" : "@CostGold")},
             {"mNowHaveLabel", text(takesCoins ? "@NowHaveCoin" : "@NowHaveGold")},
             {"mNowHave", takesCoins ? player().coin() : player().gold()},
             {"mCost", readTab(game(), nowTab_).cost},
             {"mLeftTimes", searchesLeft()}});
  }

  void lightOnce() {
    if (searchesLeft() < 1) return notify("@FindTreasureNotEnoughTimes");
    search(1);
  }

  // The count is tested before the question is asked: with 7 searches left the player gets the
  // notice and no confirm box.
  void lightTen() {
    if (searchesLeft() < kBatch) return notify("@FindTreasureNotEnoughTenTimes");
    PageManager::showConfirm(game(), text("@FindTreasureTenConfirmTitle"), text("@FindTreasureTenConfirmMsg"),
                             onYes([this] { search(kBatch); }));
  }

  // Nothing is deducted here, as playSearch takes the new count from the reply.
  void search(int times) {
    Activity2_pb::ZQFindTreasureLight request;
    request.set_type(nowTab_);
    request.set_times(times);
    send(ZQ_pb::FIND_TREASURE_SEARCH_C, request);
  }

  // Returns a reference because playSearch also writes through it. nowTab_ must lie between 1 and
  // kTabs.
  int64_t& searchesLeft() { return record_.leftSearchTimes[nowTab_ - 1]; }

  FindTreasureRecord& record_ = activityRecord<FindTreasureRecord>(game());
  int nowTab_ = 1;
  // The prizes that wait for the timeline's end.
  Rewards getReward_;
};

}  // namespace

void addFindTreasurePage(PageCatalogue& pages) { pages.add<FindTreasurePage>("FindTreasurePage"); }
