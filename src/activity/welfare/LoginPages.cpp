// Rewards for logging in: the seven days to claim, and the newcomer's calendar, which is all in its layout.
#include <fmt/core.h>

#include <algorithm>

#include "activity/ActivityBasePage.h"
#include "activity/ActivityConfig.h"
#include "activity/ActivityRecords.h"
#include "activity/welfare/WelfarePages.h"
#include "config/ResourceTables.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Const_pb.h"
#include "ui/RewardSlots.h"

namespace {

using CumulativeLoginConfig::DailyRewardItem;

// Taken from the reward table's size, so the list's length and the search for an unclaimed day
// follow the table when it gains or loses entries.
constexpr int kDays = DailyRewardItem.size();

// What the server last told about this player. The defaults, day 1 and nothing claimed, are what
// the page draws until the first reply.
struct CumulativeLoginDataHelper {
  int64_t CumulativeLoginDays = 1;
  // The days claimed, ascending.
  std::vector<int64_t> gotAwardCfgId;

  // The binary search needs gotAwardCfgId in ascending order, which takeClaimed ensures by sorting
  // before it stores the days.
  bool isClaimed(int day) const { return std::ranges::binary_search(gotAwardCfgId, day); }

  // The first day not yet claimed; the last one once every day is.
  int pickFirstUnReward() const {
    // With days 1, 2 and 4 claimed this returns 3. The loop can stop short of kDays because the
    // fallback gives that day anyway.
    for (int day = 1; day < kDays; ++day) {
      if (!isClaimed(day)) return day;
    }
    return kDays;
  }
};

class CumulativeLoginPage final : public ActivityBasePage {
 public:
  explicit CumulativeLoginPage(Game& game)
      : ActivityBasePage(
            game, "CumulativeLoginPage",
            {.id = Const_pb::ACCUMULATIVE_LOGIN,
             .layoutFile = "Act_CumulativeLandPage",
             .helpKey = CumulativeLoginConfig::HELP,
             .countdown = ActivityCountdown{
                 .timerName = "Activity_CumulativeLogin", .endKey = "@ActivityEnd", .negativeIsUnknown = true}}) {
    on(ZQ_pb::ACC_LOGIN_INFO_S, [this](const Activity_pb::ZQAccLoginInfoRet& info) {
      // Only this reply sets the login count; the reply to a claim brings just the claimed days
      // and the time left.
      record_.CumulativeLoginDays = info.logindays();
      takeClaimed(copyOf(info.gotawardcfgid()), info.lefttime());
    });
    on(ZQ_pb::ACC_LOGIN_AWARDS_S, [this](const Activity_pb::ZQAccLoginAwardsRet& reply) {
      takeClaimed(copyOf(reply.gotawardcfgid()), reply.lefttime());
    });
  }

 private:
  void getPageInfo() override {
    send(ZQ_pb::ACC_LOGIN_INFO_C);
    // Draws from the record at once, without waiting; the reply draws again through takeClaimed.
    refreshPage();
  }

  void takeClaimed(std::vector<int64_t> days, int64_t secondsLeft) {
    // The reply's order isn't relied on, and isClaimed could miss days in an unsorted list.
    std::ranges::sort(days);
    record_.gotAwardCfgId = std::move(days);
    setRemainTime(secondsLeft);
    refreshPage();
  }

  void refreshPage() override {
    setText("mLoginDaysNum", fmt::format(" {:02}", record_.CumulativeLoginDays));
    list("mContent").showRows("Act_CumulativeLandContent", kDays, [this](Row& row) { drawDay(row); });
    setCurDayReward();
  }

  // Passes the rows before the first open day: if that is day 3, two rows are passed, and for day
  // 1 none.
  void setCurDayReward() { scrollPastRows(record_.pickFirstUnReward() - 1); }

  void drawDay(Row& row) {
    // Rows count from 0 and days from 1; the reward table is read by row, the claim is sent by
    // day.
    const int day = static_cast<int>(row.index()) + 1;
    row.setText("mContinuousLandingReward", text("@CumulativeLandingReward", day));
    // With three login days and day 1 claimed, days 2 and 3 can be pressed, while day 4 and later
    // must wait.
    row.setEnabled("mRewardBtn", !record_.isClaimed(day) && day <= record_.CumulativeLoginDays);
    NodeHelper::fillRewardItemWithParams(row, ConfigManager::getRewardById(game(), DailyRewardItem.at(row.index())), 4,
                                         {.tip = kPrizeTip});
    row.on("onRewardBtn", [this, day] { claim(day); });
  }

  void claim(int day) {
    // Looks at the record at the time of the press, which may have changed since the row was
    // drawn.
    if (record_.isClaimed(day)) return notify("@VipWelfareAlreadyReceive");
    Activity_pb::ZQAccLoginAwards request;
    request.set_rewwardday(day);
    send(ZQ_pb::ACC_LOGIN_AWARDS_C, request);
  }

  CumulativeLoginDataHelper& record_ = activityRecord<CumulativeLoginDataHelper>(game());
};

}  // namespace

void addLoginPages(PageCatalogue& pages) {
  pages.add<CumulativeLoginPage>("CumulativeLoginPage");
  // The calendar needs no handlers of its own, so the base page with an id and a layout is enough.
  pages.add("DailyLogin", [](Game& game) {
    return std::make_shared<ActivityBasePage>(
        game, "DailyLogin",
        ActivityPageOptions{.id = Const_pb::REGISTER_CYCLE, .layoutFile = "Act_NoviceActivitiesPage"});
  });
}
