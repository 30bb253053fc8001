// Hands a finished idle fight to the pages that care about it.
#pragma once

class Game;
namespace Battle_pb {
class BattleInfo;
}

void announceBattleOutcome(Game& game, const Battle_pb::BattleInfo& fight);
