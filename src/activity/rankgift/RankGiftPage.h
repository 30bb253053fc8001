// The ranking race: the prize of each place in the arena and in levels, and who holds it now.
#pragma once

class PageCatalogue;

void addRankGiftPage(PageCatalogue& pages);
