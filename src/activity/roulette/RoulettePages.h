// The prize wheel, and the shop where its credits are spent.
#pragma once

class PageCatalogue;

void addRoulettePages(PageCatalogue& pages);
