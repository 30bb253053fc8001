/*
 * Clears the ranking and the team lists for a change of player, and registers the battle's pages
 * by calling each page's own function in turn.
 */
#include "guild/battle/ABPages.h"

#include "guild/battle/ABManager.h"
#include "guild/battle/ABTeamInfoManager.h"

void resetGuildBattleLists(Game& game) {
  game.use<ABManager>().rankList.reset();
  game.use<ABTeamInfoManager>().reset();
}

void addGuildBattlePages(PageCatalogue& pages) {
  addABMainPage(pages);
  addABHelpPage(pages);
  addABLastSessionPage(pages);
  addABRewardPage(pages);
  addABJoinPage(pages);
  addABTeamInfoPage(pages);
  addABFightListPage(pages);
  addABBetPage(pages);
  addABFightReportPage(pages);
  addABTeamFightPage(pages);
}
