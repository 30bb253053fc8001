// The cross-server war as the app sees it.
#pragma once

class Game;
class PageCatalogue;

void addCrossServerPages(PageCatalogue& pages);

// Forgets all that the war's store and pages hold of the previous player.
void Reset_crossServerData(Game& game);
