/*
 * Holds the task lists, the activity packages and the counters around them, and brings them up to
 * date from the server's replies. reset seeds everything from tables and settings, and each store
 * overload then copies what its reply carries. Rewards and gold go on to GrantRecords and the
 * reward functions instead of being kept here. The lists are plain vectors, so a pointer from a
 * lookup should not be held across a store, sort or reset.
 */
#include "tasksystem/TaskData.h"

#include <algorithm>
#include <limits>

#include "host/services/VaribleManager.h"
#include "reward/GrantRecords.h"
#include "reward/RewardManagerLogic.h"
#include "runtime/Game.h"
#include "tasksystem/TaskTables.h"

using namespace TaskSystem_pb;

namespace {

// Searches from the front and returns the entry itself, so the caller can change it in place.
template <class Entry>
Entry* findTask(std::vector<Entry>& list, std::int64_t taskID) {
  const auto found = std::ranges::find(list, taskID, &Entry::taskid);
  return found == list.end() ? nullptr : &*found;
}

// The reference lets the caller fill further fields, but it holds only until the list grows again.
template <class Entry>
Entry& addTask(std::vector<Entry>& list, int taskID, int status) {
  Entry& entry = list.emplace_back();
  entry.set_taskid(taskID);
  entry.set_taskstatus(status);
  return entry;
}

// An empty list in a reply means no change.
template <class Entry, class Received>
void replaceList(std::vector<Entry>& list, const Received& received) {
  // assign drops all the old entries, so a list in a reply must be complete and not just the
  // changes.
  if (!received.empty()) list.assign(received.begin(), received.end());
}

}  // namespace

TaskSystemData::TaskSystemData(Game& game) : game_(game) { reset(); }

// Also runs from the constructor, so a fresh object and a reset one start alike.
void TaskSystemData::reset() {
  const VaribleManager& settings = game_.host().settings();
  // Members not named here, such as taskNum and activity, fall back to their default of 0.
  TaskSystemBaseInfo = {.taskMaxNum = settings.getInt("taskMaxNum"),
                        .donePrice = settings.getInt("taskDonePrice"),
                        .lastRefreshNum = settings.getInt("taskFreeRefreshes"),
                        .refreshPrice = settings.getInt("taskRefreshPrice")};
  // This is the optional member for refreshes of any kind, not the count of free ones in
  // TaskSystemBaseInfo set just above. Empty means unknown, which differs from 0.
  lastRefreshNum.reset();
  hasNewTask = false;
  EverydayTaskInfoList.clear();
  GrowingTaskInfoList.clear();
  ActivityPackageInfoList.clear();
  // Only rows marked for one of the two starting lists are added; the others stay out.
  for (const TaskSystemRow& task : TaskTable(game_)) {
    if (task.startList == TaskSystemRow::kDaily)
      addTask(EverydayTaskInfoList, task.taskID, EverydayTaskStatus::kOffered);
    if (task.startList == TaskSystemRow::kGrowing) addTask(GrowingTaskInfoList, task.taskID, GrowingTaskStatus::kNew);
  }
  for (const TaskPackageRow& package : TaskPackageTable(game_)) {
    // The package's itemId serves as its task id, which is what the lookup by task id compares.
    addTask(ActivityPackageInfoList, package.itemId, TaskPackageStatus::kNotEarned).set_type(package.Type);
  }
}

EverydayTaskInfo* TaskSystemData::EverydayTaskInfoList_getInfobyTaskID(std::int64_t taskID) {
  return findTask(EverydayTaskInfoList, taskID);
}

GrowingTaskInfo* TaskSystemData::GrowingTaskInfoList_getInfobyTaskID(std::int64_t taskID) {
  return findTask(GrowingTaskInfoList, taskID);
}

ActivityPackageInfo* TaskSystemData::ActivityPackageInfoList_getInfobyTaskID(std::int64_t taskID) {
  return findTask(ActivityPackageInfoList, taskID);
}

// False sorts before true, so finished tasks lead. The creation times are swapped between the two
// sides to put the newest first, and equal times fall back to the lower id. A finished task
// created at 10 thus comes before unfinished ones created at 50 and 30, in that order.
void TaskSystemData::sortGrowingTasks() {
  std::ranges::stable_sort(GrowingTaskInfoList, [](const GrowingTaskInfo& a, const GrowingTaskInfo& b) {
    return std::tuple(a.taskstatus() != GrowingTaskStatus::kFinished, b.taskcreatetime(), a.taskid()) <
           std::tuple(b.taskstatus() != GrowingTaskStatus::kFinished, a.taskcreatetime(), b.taskid());
  });
}

std::int64_t TaskSystemData::everydayTasksToClaim() const {
  return std::ranges::count(EverydayTaskInfoList, EverydayTaskStatus::kFinished, &EverydayTaskInfo::taskstatus);
}

std::int64_t TaskSystemData::growingTasksToClaim() const {
  return std::ranges::count(GrowingTaskInfoList, GrowingTaskStatus::kFinished, &GrowingTaskInfo::taskstatus);
}

// Growing tasks count as unseen below kSeen. One at kNew is enough to set the flag, while a list
// with all at kSeen or kVisited and no finished daily task clears it.
void TaskSystemData::setNewTask() {
  const auto isUnseen = [](const GrowingTaskInfo& task) { return task.taskstatus() < GrowingTaskStatus::kSeen; };
  hasNewTask = everydayTasksToClaim() + growingTasksToClaim() > 0 || std::ranges::any_of(GrowingTaskInfoList, isUnseen);
}

// Only a task already in the list is overwritten; one with an unknown id is not added.
void TaskSystemData::store(const OPAcceptTaskRet& reply) {
  if (reply.has_tasknum()) TaskSystemBaseInfo.taskNum = reply.tasknum();
  if (!reply.has_everydaytaskinfo()) return;
  if (auto* task = EverydayTaskInfoList_getInfobyTaskID(reply.everydaytaskinfo().taskid())) {
    *task = reply.everydaytaskinfo();
  }
}

// Each number is copied only if the reply has it, since an absent protobuf field would read as its
// default and wipe the stored value.
void TaskSystemData::store(const OPRefreshEverydayTaskRet& reply) {
  if (reply.has_lastrefreshnum()) TaskSystemBaseInfo.lastRefreshNum = reply.lastrefreshnum();
  if (reply.has_refreshprice()) TaskSystemBaseInfo.refreshPrice = reply.refreshprice();
  if (reply.has_gold()) storeGold(reply.gold());
  replaceList(EverydayTaskInfoList, reply.everydaytaskinfos());
}

// The reward is applied last, so a gold balance inside it overrides the one stored from the
// reply's own gold field.
void TaskSystemData::store(const OPDoneEverydayTaskRet& reply) {
  if (reply.has_lastdonenum()) TaskSystemBaseInfo.lastDoneNum = reply.lastdonenum();
  if (reply.has_activity()) TaskSystemBaseInfo.activity = reply.activity();
  if (reply.has_gold()) storeGold(reply.gold());
  if (reply.has_tasknum()) TaskSystemBaseInfo.taskNum = reply.tasknum();
  replaceList(EverydayTaskInfoList, reply.everydaytaskinfos());
  replaceList(ActivityPackageInfoList, reply.activitypackageinfos());
  applyReward(reply.taskreward());
}

void TaskSystemData::store(const OPGetEverydayTaskRewardRet& reply) {
  if (reply.has_activity()) TaskSystemBaseInfo.activity = reply.activity();
  replaceList(EverydayTaskInfoList, reply.everydaytaskinfos());
  // Must follow the replacement of the list, because the flag is counted from the new statuses.
  setNewTask();
  replaceList(ActivityPackageInfoList, reply.activitypackageinfos());
  applyReward(reply.taskreward());
  // The number of tasks done is raised here by one on success. The limit check prevents signed
  // overflow, which is undefined in C++.
  auto& done = TaskSystemBaseInfo.taskNum;
  if (reply.status() == kTaskSuccess && done < std::numeric_limits<std::int64_t>::max()) ++done;
}

void TaskSystemData::store(const OPGetTaskRewardPackageRet& reply) {
  // Without the field, protobuf hands back a default message. The has check below keeps that blank
  // from overwriting a package whose id happens to match.
  auto* package = ActivityPackageInfoList_getInfobyTaskID(reply.activitypackageinfo().taskid());
  if (package && reply.has_activitypackageinfo()) *package = reply.activitypackageinfo();
  applyReward(reply.taskreward());
}

void TaskSystemData::store(const OPGetGrowingTaskRewardRet& reply) {
  replaceList(GrowingTaskInfoList, reply.growingtaskinfos());
  setNewTask();
  applyReward(reply.taskreward());
}

// The balance is written before the message goes out, so whoever reads it in response finds the
// new value.
void TaskSystemData::storeGold(std::int64_t gold) {
  game_.use<GrantRecords>().basicInfo.goldcoins = gold;
  sendMsgTitleStatusChange(game_);
}

// Goods are passed on one by one, but coins are new balances and not amounts to add: goldcoins of
// 500 sets the balance to 500 whatever it was. An absent balance leaves the old one standing.
void TaskSystemData::applyReward(const TaskReward& reward) {
  using namespace RewardManagerLogic;
  for (const auto& tool : reward.toolinfo()) gotTool(game_, tool);
  for (const auto& piece : reward.equipinfo()) gotEquipment(game_, piece);
  for (const auto& skill : reward.skillinfo()) gotSkill(game_, skill);
  for (const auto& soul : reward.soulinfo()) gotSoul(game_, soul);
  for (const auto& disciple : reward.disciple()) gotDisciple(game_, disciple);
  auto& balances = game_.use<GrantRecords>().basicInfo;
  if (reward.has_goldcoins()) balances.goldcoins = reward.goldcoins();
  if (reward.has_silvercoins()) balances.silvercoins = reward.silvercoins();
}
