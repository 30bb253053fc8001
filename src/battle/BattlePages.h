// The battle feature as a whole.
#pragma once

class Game;
class PageCatalogue;

void addBattlePages(PageCatalogue& pages);
// Forgets the results, the sweep and the replay that the last player saw.
void BattleReports_reset(Game& game);
