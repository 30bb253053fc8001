// The main screen, and the gift and ranking pages that open from it.
#pragma once

class PageCatalogue;

void addMainScenePages(PageCatalogue& pages);

void addMainScenePage(PageCatalogue& pages);
