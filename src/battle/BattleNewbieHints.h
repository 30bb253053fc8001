// The arrows that lead a newcomer to the equipment tab and then to the first boss.
#pragma once

class View;

// Cheap enough for every frame: the hero's record is read again only for a newcomer.
void refreshBattleNewbieHints(View& battlePage);
