// The bag and the item popups.
#pragma once

class PageCatalogue;

void addItemPages(PageCatalogue& pages);
