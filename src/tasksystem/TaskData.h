// The player's daily tasks, growing tasks and activity packages: `game.use<TaskSystemData>()`.
// No request fetches them. They start as the tables and settings say, and the replies replace them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protobuf/TaskSystem.pb.h"

class Game;

namespace EverydayTaskStatus {
inline constexpr int kOffered = 1;
inline constexpr int kAccepted = 2;
inline constexpr int kFinished = 3;
}  // namespace EverydayTaskStatus

namespace GrowingTaskStatus {
inline constexpr int kNew = 1;
inline constexpr int kSeen = 2;
inline constexpr int kVisited = 3;
inline constexpr int kFinished = 4;
}  // namespace GrowingTaskStatus

namespace TaskPackageStatus {
inline constexpr int kNotEarned = 1;
inline constexpr int kEarned = 2;
inline constexpr int kClaimed = 3;
}  // namespace TaskPackageStatus

// A reply's status when the request has succeeded.
inline constexpr int kTaskSuccess = 1;

class TaskSystemData {
 public:
  struct BaseInfo {
    std::int64_t taskNum = 0;
    std::int64_t taskMaxNum = 0;
    std::int64_t activity = 0;
    std::int64_t donePrice = 0;
    // Free refreshes left.
    std::int64_t lastRefreshNum = 0;
    std::int64_t refreshPrice = 0;
    std::int64_t lastDoneNum = 0;
  };

  explicit TaskSystemData(Game& game);
  void reset();

  // Null when the list has none.
  TaskSystem_pb::EverydayTaskInfo* EverydayTaskInfoList_getInfobyTaskID(std::int64_t taskID);
  TaskSystem_pb::GrowingTaskInfo* GrowingTaskInfoList_getInfobyTaskID(std::int64_t taskID);
  TaskSystem_pb::ActivityPackageInfo* ActivityPackageInfoList_getInfobyTaskID(std::int64_t taskID);

  // Those to claim first, then the newest.
  void sortGrowingTasks();
  std::int64_t everydayTasksToClaim() const;
  std::int64_t growingTasksToClaim() const;
  // Brings `hasNewTask` up to date once a claim has changed the lists.
  void setNewTask();

  // What a reply carries is stored whatever its status.
  void store(const TaskSystem_pb::OPAcceptTaskRet& reply);
  void store(const TaskSystem_pb::OPRefreshEverydayTaskRet& reply);
  void store(const TaskSystem_pb::OPDoneEverydayTaskRet& reply);
  void store(const TaskSystem_pb::OPGetEverydayTaskRewardRet& reply);
  void store(const TaskSystem_pb::OPGetTaskRewardPackageRet& reply);
  void store(const TaskSystem_pb::OPGetGrowingTaskRewardRet& reply);

  BaseInfo TaskSystemBaseInfo;
  std::vector<TaskSystem_pb::EverydayTaskInfo> EverydayTaskInfoList;
  std::vector<TaskSystem_pb::GrowingTaskInfo> GrowingTaskInfoList;
  std::vector<TaskSystem_pb::ActivityPackageInfo> ActivityPackageInfoList;
  // Refreshes left of any kind. While it is unknown, the server decides.
  std::optional<std::int64_t> lastRefreshNum;
  // A task was left to claim, or not yet seen, after the last claim: the dot for a button that opens the page.
  bool hasNewTask = false;
  // The topic that the help popup shows; 0 before the first is chosen.
  int SellectHelpID = 0;

 private:
  void storeGold(std::int64_t gold);
  void applyReward(const TaskSystem_pb::TaskReward& reward);

  Game& game_;
};
