/*
 * Fills the rows of the daily, growing and help lists and handles taps on them. A row is drawn
 * from a task id: the id finds the player's progress in the shared `TaskSystemData` and the fixed
 * texts and rewards in the task table. Button handlers keep only the id and look the entry up
 * again when tapped, so they act on the status of that moment. Depending on that status, a tap
 * sends a request or jumps to the page where the task is done.
 */
#include "tasksystem/TaskRows.h"

#include <fmt/core.h>

#include "host/services/GameMaths.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/ListView.h"
#include "runtime/PageManager.h"
#include "runtime/Send.h"
#include "runtime/SendVersion.h"
#include "tasksystem/JumpPage.h"
#include "tasksystem/TaskData.h"
#include "tasksystem/TaskResources.h"
#include "tasksystem/TaskTables.h"
#include "ui/NodeHelper.h"
#include "ui/ShortCount.h"

using namespace TaskSystem_pb;

namespace {

// Characters a line.
constexpr int kEverydayIntroWidth = 12;
constexpr int kGrowingIntroWidth = 13;

TaskSystemData& tasks(Game& game) { return game.use<TaskSystemData>(); }

// An empty row when the table lacks the task.
TaskSystemRow rowOf(Game& game, std::int64_t taskID) {
  // The server's ids are 64 bits wide and the table's keys are `int`, hence the cast.
  const TaskSystemRow* task = TaskTable(game).lookup(static_cast<int>(taskID));
  return task ? *task : TaskSystemRow{};
}

// Shows the task's first reward in the sprite and answers a tap on it.
ResInfoScript drawReward(Row& row, const TaskSystemRow& task, std::string_view sprite, std::string_view event) {
  // A task without rewards gets an empty `Reward`, whose type of 0 skips the lookup below and
  // leaves the picture blank.
  const Reward reward = task.taskRewards.empty() ? Reward{} : task.taskRewards.front();
  const auto resource = reward.type == 0 ? std::nullopt : TaskResources::getResInfo(row.game(), reward);
  row.setImage(sprite, resource ? resource->icon : "");
  // The reward is captured by value because `task` belongs to the drawing function and is gone by
  // the time of a tap.
  row.on(event, [&game = row.game(), reward] { TaskResources::showDetails(game, reward); });
  return resource.value_or(ResInfoScript{});
}

// No caption, no button.
void drawButton(Row& row, std::string_view button, std::string_view label, std::string_view captionKey) {
  // Rows are drawn anew for other tasks, so visibility is set both ways and not just switched on.
  row.setVisible({{button, !captionKey.empty()}, {label, !captionKey.empty()}});
  row.setText(label, captionKey.empty() ? "" : row.text(captionKey));
}

// Works for any request whose only needed field is the task id. `Wait::no` is for reports that the
// player needn't wait for.
template <class Request>
void sendTaskId(Game& game, protocol::Opcode<Request> opcode, std::int64_t taskID, Wait wait = Wait::yes) {
  Request request;
  request.set_taskid(taskID);
  common::sendPacket(game, opcode, request, wait);
}

void goToTask(Game& game, const TaskSystemRow& task) {
  // The guide runs only after the jump has succeeded, since `&&` stops at a task without a page or
  // a refused jump.
  if (task.hasJumpPage() && jumpPage(game, task)) runTaskGuide(game, task);
}

// An accepted task without a jump page gets an empty caption, as does any other status, and
// `drawButton` then hides the button.
std::string_view everydayCaption(std::int64_t status, const TaskSystemRow& task) {
  using namespace EverydayTaskStatus;
  if (status == kOffered) return "@Task_Accept";
  if (status == kAccepted && task.hasJumpPage()) return "@Task_JumpPage";
  return status == kFinished ? "@Task_Finish" : "";
}

// Mirrors `everydayCaption`: accept what is offered, jump for what is accepted, claim what is
// finished. A task that has left the list since the row was drawn is ignored.
void onAcceptBtn(Game& game, std::int64_t taskID) {
  using namespace EverydayTaskStatus;
  const EverydayTaskInfo* entry = tasks(game).EverydayTaskInfoList_getInfobyTaskID(taskID);
  if (!entry) return;
  if (entry->taskstatus() == kOffered) sendTaskId(game, ZQ_pb::OPCODE_ACCEPTTASK_C, taskID);
  if (entry->taskstatus() == kAccepted) goToTask(game, rowOf(game, taskID));
  if (entry->taskstatus() == kFinished) sendTaskId(game, ZQ_pb::OPCODE_GETEVERYDAYTASKREWARD_C, taskID);
}

// A finished task is claimed. Otherwise the tap jumps, and the first jump is also reported to the
// server.
void onProceedButton(Game& game, std::int64_t taskID) {
  using namespace GrowingTaskStatus;
  GrowingTaskInfo* entry = tasks(game).GrowingTaskInfoList_getInfobyTaskID(taskID);
  if (!entry) return;
  if (entry->taskstatus() == kFinished) return sendTaskId(game, ZQ_pb::OPCODE_GETGROWINGTASKREWARD_C, taskID);
  const TaskSystemRow task = rowOf(game, taskID);
  // The statuses are compared by order: past `kVisited` there is nothing left to jump for.
  if (entry->taskstatus() > kVisited || !task.hasJumpPage()) return;
  if (entry->taskstatus() < kVisited) {
    // Set here without waiting for a reply, so a second tap doesn't report the jump again and the
    // next drawing no longer beckons.
    entry->set_taskstatus(kVisited);
    sendTaskId(game, ZQ_pb::OPCODE_GROWINGTASKJUMP_C, taskID, Wait::no);
  }
  goToTask(game, task);
}

void reportSeen(Game& game, GrowingTaskInfo& entry) {
  // Marking the stored entry keeps later drawings of the same row from reporting it again.
  entry.set_taskstatus(GrowingTaskStatus::kSeen);
  common::sendVersion(game, ZQ_pb::OPCODE_GROWINGTASKVIEW_C, Wait::no);
}

}  // namespace

void TaskRows::drawEverydayTask(Row& row, std::int64_t taskID) {
  Game& game = row.game();
  // A refused request's reply may have replaced the list without a redraw.
  const EverydayTaskInfo* stored = tasks(game).EverydayTaskInfoList_getInfobyTaskID(taskID);
  // A missing entry is drawn as a default one instead of being dereferenced.
  const EverydayTaskInfo entry = stored ? *stored : EverydayTaskInfo{};
  const TaskSystemRow task = rowOf(game, taskID);
  const ResInfoScript reward = drawReward(row, task, "mIcoPic", "onESACFace");
  row.setText({{"mESACName", fmt::format("{} ({}/{})", task.taskGoal, entry.taskprogress(), task.taskTimes)},
               {"mIntroLabel", GameMaths::stringAutoReturnForScript(task.taskDescribe, kEverydayIntroWidth)},
               {"mESACNum", reward.count},
               {"mESACActive", task.taskActivityNum}});
  common::setQualityColor(game, row.findNode("mESACFace"), NodeHelper::getQuality(task.taskQuality));
  drawButton(row, "mAceeptBtn", "mESACAceept", everydayCaption(entry.taskstatus(), task));
  row.on("onAceeptBtn", [&game, taskID] { onAcceptBtn(game, taskID); });
}

void TaskRows::drawGrowingTask(Row& row, std::int64_t taskID) {
  using namespace GrowingTaskStatus;
  Game& game = row.game();
  GrowingTaskInfo* stored = tasks(game).GrowingTaskInfoList_getInfobyTaskID(taskID);
  // A copy, so the whole row is drawn from the status before `reportSeen` changes the stored
  // entry.
  const GrowingTaskInfo entry = stored ? *stored : GrowingTaskInfo{};
  const TaskSystemRow task = rowOf(game, taskID);
  const ResInfoScript reward = drawReward(row, task, "mEncItemPic", "onESRCFace");
  row.setText({{"mObjLabel", task.taskGoal},
               {"mESRCTem", fmt::format("{}/{}", entry.taskprogress(), task.taskTimes)},
               {"mIntroLabel", GameMaths::stringAutoReturnForScript(task.taskDescribe, kGrowingIntroWidth)},
               {"mESRCnum1", shortCount(reward.count)}});

  const bool finished = entry.taskstatus() == kFinished;
  const bool canJump = entry.taskstatus() <= kVisited && task.hasJumpPage();
  // The effect and animation invite a first jump; once the task is visited the button stays but
  // the effect goes.
  const bool beckons = canJump && entry.taskstatus() < kVisited;
  drawButton(row, "mProceedButton", "mProLabel", finished ? "@Task_Finish" : canJump ? "@Task_JumpPage" : "");
  row.setVisible({{"mEncFinish", finished}, {"mBlingBlingEffect", beckons}});
  if (beckons) row.runAnimation("Default Timeline");
  row.on("onProceedButton", [&game, taskID] { onProceedButton(game, taskID); });
  // Needs the stored entry and not the copy, since the new status must last beyond this drawing.
  if (stored && stored->taskstatus() < kSeen) reportSeen(game, *stored);
}

void TaskRows::drawHelpTopic(Row& row, const TaskHelpRow& topic) {
  row.setText("mESHCIndex", topic.name);
  NodeHelper::setNodeVisible(row.findNode("mESHCIcoPic"), false);
  // The topic's id is copied, so the handler doesn't depend on the table row staying alive.
  row.on("onESHCMenuItem", [&game = row.game(), id = topic.id] {
    PageManager::pushPage(game, "TaskSystemHelpPopPage");
    tasks(game).SellectHelpID = id;
  });
}
