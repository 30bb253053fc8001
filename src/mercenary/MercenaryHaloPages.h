// A mercenary's three halos: the popup that activates them, and the one that at ten stars also feeds them.
#pragma once

class Game;
class PageCatalogue;
namespace Player_pb {
class RoleInfo;
}

void MercenaryHaloPage_setSelectedMer(Game& game, const Player_pb::RoleInfo& mercenary);
void MercenaryHaloEnhancePage_setSelectedMer(Game& game, const Player_pb::RoleInfo& mercenary);

void addMercenaryHaloPages(PageCatalogue& pages);
