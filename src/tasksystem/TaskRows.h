// The rows of the task page's three lists, and what their buttons do.
#pragma once

#include <cstdint>

class Row;
struct TaskHelpRow;

namespace TaskRows {

void drawEverydayTask(Row& row, std::int64_t taskID);
// Also reports a new task as seen.
void drawGrowingTask(Row& row, std::int64_t taskID);
void drawHelpTopic(Row& row, const TaskHelpRow& topic);

}  // namespace TaskRows
