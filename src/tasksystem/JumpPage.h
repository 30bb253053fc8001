// The way from a task to the page where it is done.
#pragma once

class Game;
struct TaskSystemRow;

// False, after telling the player why, while the hero's level is too low.
bool jumpPage(Game& game, const TaskSystemRow& task);
// Runs the task's guide function, if it names one.
void runTaskGuide(Game& game, const TaskSystemRow& task);
