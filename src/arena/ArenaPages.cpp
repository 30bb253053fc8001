/*
 * Adds the arena's main page, its ranking popup and its record popup to the catalogue.
 */
#include "arena/ArenaPages.h"

void addArenaPage(PageCatalogue& pages);
void addArenaRankPage(PageCatalogue& pages);
void addArenaRecordPage(PageCatalogue& pages);

void addArenaPages(PageCatalogue& pages) {
  addArenaPage(pages);
  addArenaRankPage(pages);
  addArenaRecordPage(pages);
}
