// The item requests. Their outcome arrives as a reply to the page that asked, and as item and consumption pushes.
#pragma once

#include <optional>

class Game;

namespace ItemOprHelper {

// The most that one press of a button uses.
inline constexpr int kBatch = 10;

// Refused with a notice below the item's level limit. `profId` picks the pieces of a suit exchange.
void useItem(Game& game, int itemId, int count = 1, std::optional<int> profId = std::nullopt);
// Ten, or as many as there are.
void useTenItem(Game& game, int itemId);
void sellItem(Game& game, int itemId, int count = 1);
void recycleItem(Game& game, int itemId);

}  // namespace ItemOprHelper
