/*
 * Gathers the registration of the battle pages and the clearing of their reports, so that callers
 * needn't know the single pages.
 */
#include "battle/BattlePages.h"

#include "battle/BattlePage.h"
#include "battle/BattleSettingPage.h"
#include "battle/replay/ViewBattlePage.h"
#include "battle/report/BattleResultPopPage.h"
#include "battle/report/BossWipeResultPage.h"
#include "battle/report/OfflineAccountPage.h"

void addBattlePages(PageCatalogue& pages) {
  addBattlePage(pages);
  addBattleResultPopPage(pages);
  addBattleSettingPage(pages);
  addBossWipeResultPage(pages);
  addOfflineAccountPage(pages);
  addViewBattlePage(pages);
}

// The battle page itself isn't reset here; BattlePage_Reset does that.
void BattleReports_reset(Game& game) {
  BattleResultPopPage_reset(game);
  BossWipeResultPage_reset(game);
  ViewBattlePage_reset(game);
}
