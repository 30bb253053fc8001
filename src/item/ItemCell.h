// How goods are drawn on any page: the cell "GoodsItem" (icon, quality frame, count, name), alone or five to a row.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "config/ResManagerForScript.h"
#include "ui/CellGrid.h"

namespace ItemCell {

// Fills "mPic", "mHand", "mNumber" and "mName", each followed by `suffix`. An unknown resource empties them.
std::optional<ResInfoScript> show(View& view, const Reward& reward, std::string_view suffix = "");
// An item with the count that the player holds.
std::optional<ResInfoScript> showHeld(View& view, int itemId, std::string_view suffix = "");
// Gives the name the colour of what the player owns.
void markOwn(View& view, std::string_view suffix = "");

// Shows `count` cells. `bind` fills one, and says what its tap "onHand" does; the tap does nothing otherwise.
void showGrid(ListView& list, size_t count, std::function<void(View& cell, size_t index)> bind,
              const CellGrid& grid = {});

}  // namespace ItemCell
