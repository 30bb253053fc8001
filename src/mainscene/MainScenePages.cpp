/*
 * Registers the main screen and its gift, code and ranking pages in one call.
 */
#include "mainscene/MainScenePages.h"

void addMainScenePages(PageCatalogue& pages) {
  addMainScenePage(pages);
  addGiftPage(pages);
  addCDKeyPage(pages);
  addProfessionRankingPage(pages);
}
