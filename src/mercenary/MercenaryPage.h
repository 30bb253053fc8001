// The main frame's mercenary tab: one mercenary at a time, and the door to all that can be done with it.
#pragma once

class Game;
class PageCatalogue;
namespace Player_pb {
class RoleInfo;
}

void MainFrame_onMercenaryPageBtn(Game& game);
// The mercenary last shown; an empty record before the first visit.
const Player_pb::RoleInfo& MercenaryPage_getCurSelectMerRoleInfo(Game& game);
// For the poster popup; takes a row of role.txt.
void MercenaryPop_SetRoleId(Game& game, int roleItemId);

void addMercenaryPage(PageCatalogue& pages);
