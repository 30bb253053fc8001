#include "mainscene/MainScenePages.h"

void addMainScenePages(PageCatalogue& pages) { addMainScenePage(pages); }
