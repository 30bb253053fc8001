// The tables of the task page.
#pragma once

#include <cstdint>
#include <string>

#include "config/Reward.h"
#include "config/Table.h"

struct TaskSystemRow {
  static constexpr int kDaily = 1;
  static constexpr int kGrowing = 2;

  bool hasJumpPage() const { return !taskJumpPage.empty() && taskJumpPage != "none"; }

  int taskID = 0;
  // The list that holds the task before the server has sent one; 0 for neither.
  int startList = 0;
  std::string taskGoal;
  int taskTimes = 0;
  std::string taskDescribe;
  // In the type codes of `TaskResources`. The first is the one shown.
  Rewards taskRewards;
  int taskActivityNum = 0;
  int taskQuality = 0;
  std::string taskJumpPage;
  // A refresh command for that page.
  std::string taskJumSubTabId;
  // 1 changes to the page, 2 pushes it.
  int taskJumpType = 0;
  // The hero's least level.
  int taskJumpCondition = 0;
  std::string taskJumpFailedStr;
  std::string taskGuideFunc;
};

struct TaskPackageRow {
  int Type = 0;
  int itemId = 0;
};

struct TaskHelpRow {
  int id = 0;
  std::string name;
  std::string content;
};

const Table<TaskSystemRow>& TaskTable(Game& game);
const Table<TaskPackageRow>& TaskPackageTable(Game& game);
const Table<TaskHelpRow>& TaskHelpTable(Game& game);
