// The popups that end an elite fight or sweep: hand over the result, then push "EliteMapWinPopup" or
// "EliteMapLosePopup". Each keeps what it was given last.
#pragma once

class Game;
namespace Battle_pb {
class BattleAward;
}

void EliteMapWinPopup_setAward(Game& game, const Battle_pb::BattleAward& award, int mapId = 0);
void EliteMapLosePopup_setMapId(Game& game, int mapId);
void EliteMapResultPopups_reset(Game& game);
