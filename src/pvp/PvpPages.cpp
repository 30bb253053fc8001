#include "pvp/PvpPages.h"

void addPVPActivityPage(PageCatalogue& pages);

void addPvpPages(PageCatalogue& pages) { addPVPActivityPage(pages); }
