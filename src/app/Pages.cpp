#include "app/Pages.h"

#include "dialogs/Dialogs.h"

void addAllPages(PageCatalogue& pages) {
  // One line a feature.
  addDialogPages(pages);
}
