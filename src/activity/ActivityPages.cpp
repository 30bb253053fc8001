#include "activity/ActivityPages.h"

#include "activity/ActivityPage.h"

void addActivityPages(PageCatalogue& pages) { addActivityPage(pages); }
