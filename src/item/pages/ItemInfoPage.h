// One entry of the bag, with what its type lets the player do with it.
#pragma once

#include <cstdint>

class Game;

namespace PageManager {

// `userItemId` is the server's id of the bag entry, not a row of item.txt.
void showItemInfo(Game& game, std::int64_t userItemId);

}  // namespace PageManager

void ItemInfoPage_setItemId(Game& game, std::int64_t userItemId);
