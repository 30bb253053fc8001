// Another player's mercenary: its attributes, pieces, stars and halos.
#pragma once

#include <cstdint>

class Game;
class PageCatalogue;

namespace PageManager {

// Asks the server; the page opens on the reply. `mercenaryId` is the mercenary's `roleId`.
void viewMercenaryInfo(Game& game, int64_t playerId, int64_t mercenaryId);

}  // namespace PageManager

void addViewMercenaryInfoPage(PageCatalogue& pages);
