// The bag: the pieces that nobody wears on one tab, the goods on the other.
#pragma once

#include "equip/UserEquipManager.h"

class Game;

// The bag applies it when "EquipFilterPage" is popped. `subClass` is a part or a quality.
void PackagePage_setFilter(Game& game, EquipClass mainClass = EquipClass::All, int subClass = 0);
// Changes to the bag, on its goods tab.
void PackagePage_showItems(Game& game);
void PackagePage_reset(Game& game);
void MainFrame_onBackpackPageBtn(Game& game);
