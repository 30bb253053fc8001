// Whether the player owns what something costs.
#pragma once

#include <cstdint>

class Game;

namespace ResManagerForScript {

// For a row of consume.txt; says nothing to the player. Only bag items count: of anything else the player has none.
bool canConsume(Game& game, int consumeId);

// For one cost; tells the player what is lacking. Only coins and bag items are checked.
bool checkConsume(Game& game, int type, int itemId, std::int64_t count);

}  // namespace ResManagerForScript
