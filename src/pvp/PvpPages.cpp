/*
 * Puts the PVP pages into the catalogue by calling the add function of each in turn.
 */
#include "pvp/PvpPages.h"

#include "pvp/crossserver/CrossServerPages.h"

// These are defined beside their pages and declared only here, so a changed signature must be
// changed here too.
void addCampFightPage(PageCatalogue& pages);
void addCampMainPage(PageCatalogue& pages);
void addCampWarRankPage(PageCatalogue& pages);
void addPVPActivityPage(PageCatalogue& pages);
void addRegimentWarControlPage(PageCatalogue& pages);
void addRegimentWarPage(PageCatalogue& pages);
void addWorldBossFinalpage(PageCatalogue& pages);
void addWorldBossPage(PageCatalogue& pages);

void addPvpPages(PageCatalogue& pages) {
  addPVPActivityPage(pages);
  addWorldBossPage(pages);
  addWorldBossFinalpage(pages);
  addCampMainPage(pages);
  addCampWarRankPage(pages);
  addCampFightPage(pages);
  addRegimentWarPage(pages);
  addRegimentWarControlPage(pages);
  addCrossServerPages(pages);
}
