// What others leave for the main screen, whether it is shown or not: `game.use<MainScenePageInfo>()`.
#pragma once

#include <cstdint>

class Game;

struct MainScenePageInfo {
  struct BattleAward {
    std::int64_t coin = 0;
    std::int64_t exp = 0;
  };

  // Keeps a day of the opening-days event; any other number ends the event.
  void setLoginDay(std::int64_t day);
  // The refresh "runAddCoinAni" then floats both amounts.
  void setAddAwardData(std::int64_t coin, std::int64_t exp) { battleAward = {coin, exp}; }

  // From 1; 0 outside the event.
  int loginDay = 0;
  BattleAward battleAward;
  // The log-in data have arrived, and the screen is still to replay its entrance.
  bool assemblyFinish = false;
};

// For the end of the log-in data.
void MainScene_ResetForAssembly(Game& game);
// Ends an award animation that is left from before the log-in.
void MainScenePageInfo_resetForAssessbly(Game& game);

// The main frame's home tab.
void MainFrame_onMainPageBtn(Game& game);
