// The task page: its requests, and what each reply stores, tells and redraws.
#include "host/services/BlackBoard.h"
#include "reward/GrantRecords.h"
#include "support/ClientTest.h"
#include "tasksystem/TaskData.h"

namespace {

using namespace ZQ_pb;

// Row layouts of the daily and the growing tasks. Passing one to node(), column() or tap() narrows
// the search to that kind of row.
constexpr const char* kDailyRow = "EncSystemActivityContent1";
constexpr const char* kGrowingRow = "EncSystemRewardsContent";

class TaskPageTest : public ClientTest {
 protected:
  void openTasks() { play("open TaskSystemPage"); }

  // Taps and then gives the request and its reply a tenth of a second to pass, so that the next
  // check sees the redrawn page. Rows are counted from 1.
  void press(std::string_view event, std::string_view layout = {}, int nth = 1) {
    tap(event, layout, nth);
    wait(0.1);
  }
};

TEST_F(TaskPageTest, TheBlackboardChoosesTheFirstTab) {
  host().blackBoard().addVarible("TaskSystemPageTab", "");
  // Quitting at the end of each round makes openTasks() open the page again and read the new
  // value.
  for (const auto& [value, tab] : {std::pair{"0", "mActivityButton"}, {"2", "mRewardsButton"}, {"7", "mHelpButton"}}) {
    host().blackBoard().setVarible("TaskSystemPageTab", value);
    openTasks();
    EXPECT_TRUE(node(tab).selected) << value;
    tap("onEncQuit");
  }
}

// The row's button keeps one event through the whole life of a task. The first press sends the
// accept request and turns the label to "Go"; after onDirectBtn has finished the task at 5/5, the
// same press sends the claim.
TEST_F(TaskPageTest, ADailyTaskIsAcceptedFinishedAndClaimed) {
  openTasks();
  press("onAceeptBtn", kDailyRow);
  EXPECT_EQ(node("mESACAceept", kDailyRow).text, "Go");
  press("onDirectBtn");
  EXPECT_EQ(node("mESACName", kDailyRow).text, "Smelt gear (5/5)");
  EXPECT_EQ(textOf("mEncNewNum1"), "1");
  press("onAceeptBtn", kDailyRow);
  // sent() is read only here, so it holds all three requests in the order they went out.
  EXPECT_THAT(sent(), ElementsAre("OPCODE_ACCEPTTASK_C taskID: 1", "OPCODE_DONEEVERYDAYTASK_C version: 1",
                                  "OPCODE_GETEVERYDAYTASKREWARD_C taskID: 1"));
  EXPECT_EQ(textOf("mESACTaskNum1"), "1");
  EXPECT_EQ(textOf("mESACLveNum"), "25");
  EXPECT_FALSE(isShown("mEncNew1"));
  EXPECT_TRUE(game().use<TaskSystemData>().hasNewTask) << "the growing tasks are still unseen";
  // The claimed reward must arrive in GrantRecords, not just on the page.
  EXPECT_EQ(game().use<GrantRecords>().basicInfo.goldcoins, 8630);
  EXPECT_NE(game().use<GrantRecords>().getUserToolInfoByItemId(60001), nullptr);
}

// The first refusal carries task 1 with taskStatus 3, yet the row still says "Accept". The later
// reply with status 1 holds no task data, but it redraws the page and the row turns to "Claim",
// which proves that the refused data had been stored.
TEST_F(TaskPageTest, ARefusalStoresItsDataButDoesNotRedraw) {
  openTasks();
  push(OPCODE_ACCEPTTASKRET_S, "status: 2 everydayTaskInfo { taskID: 1 taskStatus: 3 }");
  push(OPCODE_ACCEPTTASKRET_S, "status: 4");
  // Two refusals, but only one floating text between them.
  EXPECT_THAT(floats(), ElementsAre(language("@EverydayTask_AlreadyHas")));
  EXPECT_EQ(node("mESACAceept", kDailyRow).text, "Accept");
  EXPECT_FALSE(isShown("mFreeRefreshNode"));

  push(OPCODE_REFRESHEVERYDAYTASKRET_S, "status: 1 lastRefreshNum: 0 refreshPrice: 35");
  EXPECT_THAT(column("mESACAceept", kDailyRow), ElementsAre("Claim", "Accept", "Accept"));
  EXPECT_TRUE(isShown("mFreeRefreshNode"));
  EXPECT_EQ(textOf("mDirectGoldNum2"), "35");
}

// Before the package can be claimed, its icon opens a preview. Once a reply gives it taskStatus 2,
// the icon sends a claim instead.
TEST_F(TaskPageTest, APackageIsClaimedByItsTypeAndPreviewedOnce) {
  openTasks();
  press("onESACIcoPic1");
  EXPECT_EQ(topPage(), "ResListPage");
  // With the server off, no answer interferes with the replies that the test pushes itself.
  play("back\nserver off");
  push(OPCODE_DONEEVERYDAYTASKRET_S, "status: 1 activityPackageInfos { taskID: 64004 taskStatus: 2 Type: 3 }");
  play("tap onESACIcoPic2\ntap onESACIcoPic1");
  // The request carries the package's Type, 3, and not its taskID 64004. Two icons were tapped,
  // but only one request goes out.
  EXPECT_THAT(sent(), ElementsAre("OPCODE_GETTASKREWARDPACKAGE_C packageID: 3"));

  // taskReward is empty, so the Diamonds and Coins in the popup do not come from it.
  const char* claimed = "status: 1 activityPackageInfo { taskID: 64004 taskStatus: 3 Type: 3 } taskReward {}";
  push(OPCODE_GETTASKREWARDPACKAGERET_S, claimed);
  EXPECT_THAT(column("mPropName", "PackPreviewContent"), ElementsAre("Diamonds", "Coins"));
  tap("onConfirm");
  // The same reply a second time must not open the popup again, so the task page stays on top.
  push(OPCODE_GETTASKREWARDPACKAGERET_S, claimed);
  EXPECT_EQ(topPage(), "TaskSystemPage");
  tap("onESACIcoPic1");
  EXPECT_THAT(floats(), Contains(language("@Task_ActivityPackage_AlreadyReward")));
}

// Tasks 103 and 101 share creation time 5 and differ in status, so creation time alone could not
// settle the order.
TEST_F(TaskPageTest, GrowingTasksAreSortedAndReportedOnce) {
  openTasks();
  push(OPCODE_GETGROWINGTASKREWARDRET_S,
       "growingTaskInfos { taskID: 103 taskStatus: 1 taskCreateTime: 5 }"
       "growingTaskInfos { taskID: 104 taskStatus: 4 taskCreateTime: 1 }"
       "growingTaskInfos { taskID: 101 taskStatus: 2 taskCreateTime: 5 }"
       "growingTaskInfos { taskID: 102 taskStatus: 3 taskCreateTime: 8 }");
  // The growing tab is opened, left and opened again; the view message must still go out only
  // once.
  play("tap onRewardsButton\ntap onHelpButton\ntap onRewardsButton");
  EXPECT_THAT(column("mESRCTem", kGrowingRow), ElementsAre("0/70", "0/10", "0/1", "0/30"));
  EXPECT_EQ(node("mESRCnum1", kGrowingRow, 3).text, "12.5W");
  EXPECT_FALSE(node("mProceedButton", kGrowingRow, 4).visible);
  EXPECT_THAT(sent(), ElementsAre("OPCODE_GROWINGTASKVIEW_C version: 1"));

  // The jump must both open its page and report itself. The report names the task, 101, and not
  // the row, 3.
  tap("onProceedButton", kGrowingRow, 3);
  EXPECT_EQ(topPage(), "ProfessionRankingPage");
  EXPECT_THAT(sent(), Contains("OPCODE_GROWINGTASKJUMP_C taskID: 101"));
}

TEST_F(TaskPageTest, AJumpAboveTheHerosLevelIsRefused) {
  // Set before the page opens: this account's hero is too low for the jump in the first growing
  // row, so the tap gives a floating text and the page stays.
  options.settings["account"] = "other";
  openTasks();
  play("tap onRewardsButton\ntap onProceedButton EncSystemRewardsContent 1");
  EXPECT_THAT(floats(), ElementsAre(language("@Task_LevelTooLow")));
  EXPECT_EQ(topPage(), "TaskSystemPage");
}

}  // namespace
