/*
 * Gathers the item pages into one catalogue call, so that the caller needs no header of the single
 * pages.
 */
#include "item/ItemPages.h"

// These are declared by hand, so each signature must match the definition beside its page; a
// mismatch shows up only when linking.
void addConfirmUseItemPage(PageCatalogue& pages);
void addGemSelectPage(PageCatalogue& pages);
void addGemUpgradePage(PageCatalogue& pages);
void addItemInfoPage(PageCatalogue& pages);
void addItemListPage(PageCatalogue& pages);
void addItemSelectPage(PageCatalogue& pages);
void addPackagePage(PageCatalogue& pages);
void addSoulStoneUpgradePage(PageCatalogue& pages);
void addSuitExchangePage(PageCatalogue& pages);

void addItemPages(PageCatalogue& pages) {
  addPackagePage(pages);
  addItemInfoPage(pages);
  addConfirmUseItemPage(pages);
  addGemSelectPage(pages);
  addGemUpgradePage(pages);
  addItemListPage(pages);
  addItemSelectPage(pages);
  addSoulStoneUpgradePage(pages);
  addSuitExchangePage(pages);
}
