// Fills the catalogue with the pages of every feature.
#pragma once

class PageCatalogue;

void addAllPages(PageCatalogue& pages);
