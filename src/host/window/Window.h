// The window front: shows the game and feeds it the mouse and the keyboard.
#pragma once

#include <optional>

class Host;

// Runs until the window is closed, or for that many frames. Returns the program's exit code.
int runWindow(Host& host, std::optional<int> frames = {});
