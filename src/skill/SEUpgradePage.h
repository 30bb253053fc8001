// Raising one specialty skill by feeding it experience items.
#pragma once

class Game;
class PageCatalogue;

void SEUpgradePage_ShowSEUpgradeByItemId(Game& game, int skillItemId, int profession);

void addSEUpgradePage(PageCatalogue& pages);
