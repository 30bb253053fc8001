// Training: rolls a mercenary's four base attributes anew, and keeps or drops the roll.
#pragma once

#include <cstdint>

class Game;
class PageCatalogue;

void MercenaryEnhancePage_setRoleId(Game& game, int64_t roleId);

void addMercenaryEnhancePage(PageCatalogue& pages);
