// The pages of the mercenaries. Those of their skills are among the skill pages.
#pragma once

class Game;
class PageCatalogue;

void addMercenaryPages(PageCatalogue& pages);
// Makes the pages forget the mercenary that they were last given.
void resetMercenaryPages(Game& game);
