// What the battle page does by itself in the first seconds after a log-in: the offline report, the guild's and the
// shop's first requests, and the gift popup. It runs only while the setting "StartupSteps" is 1.
#pragma once

class Game;

class BattleStartup {
 public:
  explicit BattleStartup(Game& game);

  // `dt` is the frame's length in milliseconds.
  void update(double dt);
  // Another player has logged in.
  void reset() { offlinePop = false; }
  // The server has sent all of a log-in: the clock starts again.
  void resetForAssembly();

 private:
  void showOfflineReport();
  void runGiftStep();

  Game& game_;
  bool enabled_;
  double gameStartTime = 0;
  bool offlinePop = false;
  bool flagGiftPackage = true;
};
