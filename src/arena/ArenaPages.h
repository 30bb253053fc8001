// The arena's pages.
#pragma once

class PageCatalogue;

void addArenaPages(PageCatalogue& pages);
