// The main screen, and the gift and ranking pages that open from it.
#pragma once

class Game;
class PageCatalogue;

// Forgets the lists that it has received.
void ProfessionRankingPage_reset(Game& game);
// Forgets the code that was typed.
void CDKeyPage_reset(Game& game);

void addMainScenePages(PageCatalogue& pages);

void addMainScenePage(PageCatalogue& pages);
void addGiftPage(PageCatalogue& pages);
void addCDKeyPage(PageCatalogue& pages);
void addProfessionRankingPage(PageCatalogue& pages);
