// The activities in which the player trades something in: words, diamonds or gems.
#pragma once

class Game;
class PageCatalogue;

// The word that "WordExchangeRewardPage" hands in. Call it before pushing that page.
void WordExchangeRewardPage_setItemId(Game& game, int itemId);

// Forgets the times left of the word recipes, as a change of player does.
void ExchangeActivity_reset(Game& game);

void addWordExchangePage(PageCatalogue& pages);
void addBetaWordPages(PageCatalogue& pages);
void addTimeLimitPurchasingPage(PageCatalogue& pages);
void addGemCompoundPage(PageCatalogue& pages);
