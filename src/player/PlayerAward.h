// What a reward does to the player's own data, and the lines that announce it.
#pragma once

class Game;
namespace Reward_pb {
class ZQPlayerReward;
}

// PLAYER_AWARD_S has no global handler: the battle page, which is always open, passes each one here.
void onReceivePlayerAward(Game& game, const Reward_pb::ZQPlayerReward& award);
