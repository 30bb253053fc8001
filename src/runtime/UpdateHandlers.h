// Functions that run once a frame, whatever page is shown.
#pragma once

#include <functional>
#include <string>

class Game;

// Replaces a function of the same name.
void RegisterUpdateHandler(Game& game, std::string name, std::function<void()> function);
void RemoveUpdateHandler(Game& game, const std::string& name);
void GamePrecedure_update(Game& game);
