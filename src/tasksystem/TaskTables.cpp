/*
 * Defines how the three text tables of the task page are read, each with a function that fills one
 * row from its cells.
 */
#include "tasksystem/TaskTables.h"

#include "config/TableLoader.h"

const Table<TaskSystemRow>& TaskTable(Game& game) {
  return ConfigManager::getConfig<TaskSystemRow>(game, "Task.txt", [](Cells& cells, TaskSystemRow& row) {
    // The order of the arguments pairs cells with fields, so it must change together with the
    // columns of "Task.txt".
    cells.read(row.taskID, row.startList, row.taskGoal, row.taskTimes, row.taskDescribe, row.taskRewards,
               row.taskActivityNum, row.taskQuality, row.taskJumpPage, row.taskJumSubTabId, row.taskJumpType,
               row.taskJumpCondition, row.taskJumpFailedStr, row.taskGuideFunc);
  });
}

const Table<TaskPackageRow>& TaskPackageTable(Game& game) {
  return ConfigManager::getConfig<TaskPackageRow>(
      game, "TaskPackage.txt", [](Cells& cells, TaskPackageRow& row) { cells.read(row.Type, row.itemId); });
}

const Table<TaskHelpRow>& TaskHelpTable(Game& game) {
  return ConfigManager::getConfig<TaskHelpRow>(
      game, "TaskHelp.txt", [](Cells& cells, TaskHelpRow& row) { cells.read(row.id, row.name, row.content); });
}
