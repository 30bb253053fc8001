/*
 * Adds the war's six pages to the catalogue and clears what the war holds of a player. The
 * registering functions are declared here by hand, so a new page needs both a declaration and a
 * call.
 */
#include "pvp/crossserver/CrossServerPages.h"

#include "pvp/crossserver/CSBattleListPage.h"
#include "pvp/crossserver/CSManager.h"
#include "pvp/crossserver/CrossServerWarDisplay.h"
#include "pvp/crossserver/CrossServerWarDisplayBet.h"
#include "runtime/Game.h"

void addCSBattleListPage(PageCatalogue& pages);
void addCSBattleRewardPage(PageCatalogue& pages);
void addCSRankingPage(PageCatalogue& pages);
void addCrossServerWar(PageCatalogue& pages);
void addCrossServerWarDisplay(PageCatalogue& pages);
void addCrossServerWarDisplayBet(PageCatalogue& pages);

void addCrossServerPages(PageCatalogue& pages) {
  addCrossServerWar(pages);
  addCrossServerWarDisplay(pages);
  addCrossServerWarDisplayBet(pages);
  addCSBattleListPage(pages);
  addCSRankingPage(pages);
  addCSBattleRewardPage(pages);
}

void Reset_crossServerData(Game& game) {
  game.use<CSManager>().reset();
  // A bet's backed player lives in this shared variable and would otherwise pass to the next
  // player.
  game.use<CrossServerWarDisplayBetGlobalVariable>() = {};
  CrossServerWarDisplay_reset(game);
  CSBattleListPage_reset(game);
}
