/*
 * Stores values for the main screen in the shared MainScenePageInfo, or passes a refresh or page
 * change to PageManager, so callers never need the page itself.
 */
#include "mainscene/MainScenePageInfo.h"

#include "runtime/Game.h"
#include "runtime/HostValues.h"
#include "runtime/PageManager.h"

void MainScenePageInfo::setLoginDay(std::int64_t day) {
  constexpr int kEventDays = 8;
  // The range is checked before narrowing to int: day 8 is kept, while 9 or -1 becomes 0.
  loginDay = day >= 1 && day <= kEventDays ? static_cast<int>(day) : 0;
}

void MainScene_ResetForAssembly(Game& game) {
  game.use<MainScenePageInfo>().assemblyFinish = true;
  common::setBlackBoardVariable(game, "assemblyFinish", true);
}

void MainScenePageInfo_resetForAssessbly(Game& game) { PageManager::refreshPage(game, "MainScenePage", "assembly"); }

void MainFrame_onMainPageBtn(Game& game) { PageManager::changePage(game, "MainScenePage"); }
