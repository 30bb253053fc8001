// What is forgotten at a new log-in.
#pragma once

#include <span>
#include <string_view>

class Game;

// Another player has logged in.
void resetAllDataAndScene(Game& game);
// The same player has logged in again.
void reloginScene(Game& game);

struct ResetStep {
  std::string_view name;
  void (*run)(Game&);
};

// A step that fails is reported, and the rest still run.
void runResetSteps(Game& game, std::span<const ResetStep> steps);
