/*
 * Gathers the registration of the dialog pages in one call, so that the catalogue is filled from a
 * single place.
 */
#include "dialogs/Dialogs.h"

#include "dialogs/AddCountPage.h"
#include "dialogs/CommonHelpPage.h"
#include "dialogs/ConnectFailedPage.h"

void addDialogPages(PageCatalogue& pages) {
  addDecisionPages(pages);
  addNoticePage(pages);
  addAddCountPage(pages);
  addConnectFailedPage(pages);
  addHelpPages(pages);
  addCommonHelpPage(pages);
}
