// The task page: daily tasks with their activity packages, growing tasks, and help.
#include "host/services/BlackBoard.h"
#include "runtime/Page.h"
#include "runtime/SendVersion.h"
#include "tasksystem/TaskData.h"
#include "tasksystem/TaskResources.h"
#include "tasksystem/TaskRows.h"
#include "tasksystem/TaskSystemPages.h"
#include "tasksystem/TaskTables.h"

using namespace TaskSystem_pb;

namespace {

// `none` is the state before a tab is chosen; it makes the first `ChangeTab` count as a change.
enum class Tab { none, daily, growing, help };

// The activity that fills the bar: 50 stands for half of it.
constexpr int kFullActivity = 100;
// The icons are numbered from 1 to this.
constexpr int kPackageIcons = 4;

// A reply's notices by its status, from 0; null where there is none.
using Notices = std::array<const char*, 5>;

// The status is the index: 1 picks "@EverydayTask_Success". The fifth place isn't given, so it is
// null and a status of 4 stays silent.
constexpr Notices kAcceptNotices{"@EverydayTask_Faild", "@EverydayTask_Success", "@EverydayTask_AlreadyHas",
                                 "@EverydayTask_Accept_UpMaxNum"};
constexpr Notices kRefreshNotices{"@EverydayTask_Refresh_Faild", "@EverydayTask_Refresh_Success",
                                  "@EverydayTask_goldless", "@EverydayTask_Refresh_UpMaxNum"};
constexpr Notices kDoneNotices{"@EverydayTask_NoAcceptTask", "@EverydayTask_Done_Success", "@EverydayTask_goldless",
                               "@EverydayTask_Done_UpMaxNum"};
constexpr Notices kDailyRewardNotices{"@EverydayTask_GetReward_Faild", "@EverydayTask_GetReward_Success",
                                      "@EverydayTask_GetReward_AlreadyFinish", "@EverydayTask_GetReward_UpMaxNum"};
// Status 3 has no notice; the explicit null keeps the text for 4 in its place.
constexpr Notices kPackageNotices{"@Task_GetActivityPackage_AlreadyFinish", "@Task_GetActivityPackage_Success",
                                  "@Task_GetActivityPackage_LowActivity", nullptr, "@Task_GetActivityPackage_NoItem"};
constexpr Notices kGrowingRewardNotices{"@GrowingTask_GetReward_NoTask", "@GrowingTask_GetReward_Success",
                                        "@GrowingTask_GetReward_NoFinish"};

// Rows get ids and not entries, because a reply may replace the list while the rows are still
// shown.
template <class Entry>
std::vector<int64_t> idsOf(const std::vector<Entry>& list) {
  std::vector<int64_t> ids;
  for (const Entry& entry : list) ids.push_back(entry.taskid());
  return ids;
}

// Shows one of three tabs over the shared `TaskSystemData`. Taps send requests and mostly change
// nothing locally; the reply is stored, its status is told as a notice, and on success the
// counters and the open list are redrawn. Package claims take a path of their own, because their
// reply also opens a view of the contents.
class TaskSystemPage final : public Page {
 public:
  explicit TaskSystemPage(Game& game) : Page(game, "TaskSystemPage", {.layoutFile = "EncSystemPage"}) {
    on("onActivityButton", [this] { ChangeTab(Tab::daily); });
    on("onRewardsButton", [this] { ChangeTab(Tab::growing); });
    on("onHelpButton", [this] { ChangeTab(Tab::help); });
    on("onEncQuit", &TaskSystemPage::close);
    // Sent without a check here; refusals such as too little gold come back as a status in
    // `kDoneNotices`.
    on("onDirectBtn", [&game] { common::sendVersion(game, ZQ_pb::OPCODE_DONEEVERYDAYTASK_C); });
    on("onFreeBtn", &TaskSystemPage::refreshOffer);
    onNumbered("onESACIcoPic", &TaskSystemPage::tapPackage);

    onReply(ZQ_pb::OPCODE_ACCEPTTASKRET_S, kAcceptNotices);
    onReply(ZQ_pb::OPCODE_REFRESHEVERYDAYTASKRET_S, kRefreshNotices);
    onReply(ZQ_pb::OPCODE_DONEEVERYDAYTASKRET_S, kDoneNotices);
    onReply(ZQ_pb::OPCODE_GETEVERYDAYTASKREWARDRET_S, kDailyRewardNotices);
    onReply(ZQ_pb::OPCODE_GETGROWINGTASKREWARDRET_S, kGrowingRewardNotices);
    on(ZQ_pb::OPCODE_GETTASKREWARDPACKAGERET_S, &TaskSystemPage::takePackage);
  }

 private:
  void onEnter() override {
    // Forgets the last showing's tab, so that `ChangeTab` redraws even when the same tab opens
    // again.
    sellectTab_ = Tab::none;
    // A missing or unreadable value counts as 0. So 0 and 1 open the daily tab, 2 the growing one,
    // and anything else, such as 3, the help.
    const int64_t wanted = common::toInteger(game().host().blackBoard().getVarible("TaskSystemPageTab")).value_or(0);
    ChangeTab(wanted == 0 || wanted == 1 ? Tab::daily : wanted == 2 ? Tab::growing : Tab::help);
  }

  void ChangeTab(Tab tab) {
    // `std::exchange` stores the new tab and returns the old one, so a tap on the open tab doesn't
    // rebuild its list. The buttons below are set in either case.
    if (std::exchange(sellectTab_, tab) != tab) redraw();
    setSelected({{"mActivityButton", tab == Tab::daily},
                 {"mRewardsButton", tab == Tab::growing},
                 {"mHelpButton", tab == Tab::help}});
  }

  void redraw() {
    refreshPage();
    rebuildAllItem();
  }

  void refreshPage() {
    const auto& counters = tasks_.TaskSystemBaseInfo;
    const bool daily = sellectTab_ == Tab::daily;
    // While this count isn't 0, the label offers a free refresh and the price is hidden.
    const bool refreshIsFree = counters.lastRefreshNum != 0;
    setText({{"mESACTaskNum1", counters.taskNum},
             {"mESACTaskNum2", counters.taskMaxNum},
             {"mESACLveNum", counters.activity},
             {"mDirectGoldNum1", counters.donePrice},
             {"mDirectGoldNum2", counters.refreshPrice},
             {"mESACRefreshLabel", text(refreshIsFree ? "@FreeRefresh" : "@GoldRefresh")}});
    // Growing tasks and help share the list "mESRCSv", so only the daily tab needs telling apart.
    setVisible({{"mESACNode", daily}, {"mESRCSv", !daily}, {"mFreeRefreshNode", !refreshIsFree}});
    setProgress("mESACExp", common::ratio(static_cast<double>(counters.activity), kFullActivity));
    for (const auto& package : tasks_.ActivityPackageInfoList) colourPackage(package);
    // Both badges are updated whichever tab is open, so each tab can show that the other has
    // rewards waiting.
    drawBadge(1, tasks_.everydayTasksToClaim());
    drawBadge(2, tasks_.growingTasksToClaim());
  }

  void drawBadge(int tab, int64_t toClaim) {
    setVisible(numbered("mEncNew", tab), toClaim != 0);
    setText(numbered("mEncNewNum", tab), toClaim);
  }

  void colourPackage(const ActivityPackageInfo& package) {
    constexpr Color kGrey{128, 128, 128};
    constexpr Color kWhite{255, 255, 255};
    // The type numbers the icon, so one outside 1 to 4 has no node to colour.
    if (package.type() < 1 || package.type() > kPackageIcons) return;
    // Earned and claimed packages are both white; only one not yet earned is grey.
    setColor(numbered("mESACIcoPic", package.type()),
             package.taskstatus() == TaskPackageStatus::kNotEarned ? kGrey : kWhite);
  }

  void rebuildAllItem() {
    if (sellectTab_ == Tab::daily) {
      list("mESACSv").show("EncSystemActivityContent1", idsOf(tasks_.EverydayTaskInfoList), TaskRows::drawEverydayTask);
    } else if (sellectTab_ == Tab::growing) {
      // Must come before `idsOf`, since the rows follow the order of the list.
      tasks_.sortGrowingTasks();
      list("mESRCSv").show("EncSystemRewardsContent", idsOf(tasks_.GrowingTaskInfoList), TaskRows::drawGrowingTask);
    } else {
      list("mESRCSv").show("EncSystemHelpContent", TaskHelpTable(game()).rows(), TaskRows::drawHelpTopic);
    }
  }

  void refreshOffer() {
    // With no refreshes left the player is told at once, without asking the server.
    if (tasks_.lastRefreshNum == 0) return notify("@EverydayTask_Refresh_Over");
    common::sendVersion(game(), ZQ_pb::OPCODE_REFRESHEVERYDAYTASK_C);
  }

  void tapPackage(int icon) {
    // Icons count from 1 and the list from 0, so icon 1 is entry 0. The list may also hold fewer
    // packages than there are icons.
    if (icon < 1 || icon > std::ssize(tasks_.ActivityPackageInfoList)) return;
    const ActivityPackageInfo package = tasks_.ActivityPackageInfoList[icon - 1];
    // For a package, the entry's `taskid` is the id of the item that holds its contents.
    const int itemId = static_cast<int>(package.taskid());
    if (package.taskstatus() == TaskPackageStatus::kNotEarned) {
      TaskResources::previewPackage(game(), itemId);
    } else if (package.taskstatus() == TaskPackageStatus::kEarned) {
      OPGetTaskRewardPackage request;
      // The server knows the package by its type, not by its item.
      request.set_packageid(package.type());
      send(ZQ_pb::OPCODE_GETTASKREWARDPACKAGE_C, request);
      // Kept for `takePackage`, which needs the item to look up what was in it.
      packageItemID_ = itemId;
    } else if (package.taskstatus() == TaskPackageStatus::kClaimed) {
      notify("@Task_ActivityPackage_AlreadyReward");
    }
    colourPackage(package);
  }

  void takePackage(const OPGetTaskRewardPackageRet& reply) {
    tasks_.store(reply);
    // The contents open only if the reply carries a reward and a claim from this page is pending.
    // Clearing the id afterwards keeps a further reply from opening them again.
    if (reply.has_taskreward() && packageItemID_) {
      TaskResources::showClaimedPackage(game(), *packageItemID_);
      packageItemID_.reset();
    }
    tellStatus(reply.status(), kPackageNotices);
  }

  template <class Reply>
  void onReply(protocol::Opcode<Reply> opcode, const Notices& notices) {
    // `notices` is held by reference for as long as the page listens, so it must be a constant
    // that outlives the page, as the tables above are, and never a temporary.
    on(opcode, [this, &notices](const Reply& reply) {
      // Stored before anything is shown, so that the redraw reads the new state. A refused request
      // updates the data too, but leaves the rows as drawn.
      tasks_.store(reply);
      tellStatus(reply.status(), notices);
      if (reply.status() == kTaskSuccess) redraw();
    });
  }

  void tellStatus(int64_t status, const Notices& notices) {
    // A negative status, one past the table or one with a null entry is passed over silently.
    if (status >= 0 && status < std::ssize(notices) && notices[status]) notify(notices[status]);
  }

  // The same object that the rows read and change, not a copy.
  TaskSystemData& tasks_ = game().use<TaskSystemData>();
  Tab sellectTab_ = Tab::none;
  // The package whose claim is on its way.
  std::optional<int> packageItemID_;
};

}  // namespace

// The class is local to this file, so this function is how `addTaskSystemPages` gets it
// registered.
void addTaskSystemPage(PageCatalogue& pages) { pages.add<TaskSystemPage>("TaskSystemPage"); }
