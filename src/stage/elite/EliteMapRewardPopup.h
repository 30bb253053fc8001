// One elite stage: its bosses and drops, to challenge or to sweep.
#pragma once

class Game;

// Holds for one showing. Call it before pushing "EliteMapRewardPopup".
void EliteMapRewardPopup_setMapId(Game& game, int mapId);
