// The shop: the merchant's goods, and coins for diamonds.
#pragma once

class Game;
class PageCatalogue;

// Shows the shop in its coin view.
void MarketPage_showBuyCoin(Game& game);

void addShopPages(PageCatalogue& pages);
