/*
 * Gathers the registration of the stage and dungeon pages into one call, so that a caller needs a
 * single header. The functions called here are declared by hand below.
 */
#include "stage/StagePages.h"

// Each of these is defined next to its page, outside the anonymous namespace, as addMapPage is.
// The declarations must match those definitions exactly, or the program won't link. A new page
// needs both a declaration here and a call in addStagePages; without the call it is never added to
// the catalogue from here.
void addEliteMapInfoPage(PageCatalogue& pages);
void addEliteMapPage(PageCatalogue& pages);
void addEliteMapResultPopups(PageCatalogue& pages);
void addEliteMapRewardPopup(PageCatalogue& pages);
void addMapPage(PageCatalogue& pages);
void addMultiEliteEstablisRoomPopUpPage(PageCatalogue& pages);
void addMultiEliteHireInfoPage(PageCatalogue& pages);
void addMultiEliteMapInfoPage(PageCatalogue& pages);
void addMultiEliteMapPage(PageCatalogue& pages);
void addMultiEliteResultPopups(PageCatalogue& pages);
void addMultiEliteRoomListPage(PageCatalogue& pages);
void addMultiEliteRoomMembersPage(PageCatalogue& pages);
void addMultiEliteScoreShopPage(PageCatalogue& pages);
void addMultiEliteSuitShowPages(PageCatalogue& pages);

void addStagePages(PageCatalogue& pages) {
  addEliteMapInfoPage(pages);
  addEliteMapPage(pages);
  addEliteMapResultPopups(pages);
  addEliteMapRewardPopup(pages);
  addMapPage(pages);
  addMultiEliteEstablisRoomPopUpPage(pages);
  addMultiEliteHireInfoPage(pages);
  addMultiEliteMapInfoPage(pages);
  addMultiEliteMapPage(pages);
  addMultiEliteResultPopups(pages);
  addMultiEliteRoomListPage(pages);
  addMultiEliteRoomMembersPage(pages);
  addMultiEliteScoreShopPage(pages);
  addMultiEliteSuitShowPages(pages);
}
