/*
 * Fills the page catalogue with the player pages by calling one add function per page. Those
 * functions are declared right here instead of in a header, so a new page needs both a declaration
 * and a call in addPlayerPages.
 */
#include "player/PlayerPages.h"

void addAchievementPage(PageCatalogue& pages);
void addAchievementRewardPage(PageCatalogue& pages);
void addChangeNamePage(PageCatalogue& pages);
void addChooseRolePage(PageCatalogue& pages);
void addPlayerInfoPage(PageCatalogue& pages);
void addPlayerTitlePage(PageCatalogue& pages);
void addSignaturePage(PageCatalogue& pages);
void addViewPlayerInfoPage(PageCatalogue& pages);

void addPlayerPages(PageCatalogue& pages) {
  addChooseRolePage(pages);
  addPlayerInfoPage(pages);
  addPlayerTitlePage(pages);
  addChangeNamePage(pages);
  addSignaturePage(pages);
  addViewPlayerInfoPage(pages);
  addAchievementPage(pages);
  addAchievementRewardPage(pages);
}
