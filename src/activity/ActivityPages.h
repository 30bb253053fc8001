// The activity list and every activity's pages.
#pragma once

class PageCatalogue;

void addActivityPages(PageCatalogue& pages);
