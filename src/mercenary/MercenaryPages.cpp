/*
 * Registers the mercenary pages in the catalogue, and on a reset remakes those named in the list
 * below.
 */
#include "mercenary/MercenaryPages.h"

#include "mercenary/MercenaryEnhancePage.h"
#include "mercenary/MercenaryHaloPages.h"
#include "mercenary/MercenaryPage.h"
#include "mercenary/MercenaryUpStepPage.h"
#include "mercenary/ViewMercenaryInfoPage.h"
#include "runtime/PageCatalogue.h"

void addMercenaryPages(PageCatalogue& pages) {
  addMercenaryPage(pages);
  addMercenaryHaloPages(pages);
  addMercenaryEnhancePage(pages);
  addMercenaryUpStepPage(pages);
  addViewMercenaryInfoPage(pages);
}

void resetMercenaryPages(Game& game) {
  auto& pages = game.use<PageCatalogue>();
  for (const char* name : {"MercenaryPage", "MercenaryPopPage", "MercenaryHaloPage", "MercenaryHaloEnhancePage",
                           "MercenaryEnhancePage", "MercenaryUpStepPage"}) {
    // A name that the catalogue does not find is skipped. ViewMercenaryInfoPage is not on the
    // list, so a reset leaves it alone.
    if (pages.find(name)) pages.remake(name);
  }
}
