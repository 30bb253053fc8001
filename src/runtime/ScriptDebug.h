// Reports a failure that has ended one event of a page or one step of the start-up.
#pragma once

#include <string_view>

class Game;

// Logs it on every platform; a Windows build also shows it in a message box.
void ScriptLog(Game& game, std::string_view message);
