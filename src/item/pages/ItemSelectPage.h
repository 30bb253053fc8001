// A list of held items, of which the player marks one or none.
#pragma once

#include <functional>
#include <optional>
#include <vector>

class Game;

// Hears the marked item on confirm, and nothing when the list is closed.
using ItemSelectCallback = std::function<void(std::optional<int> itemId)>;

// Call it before each push of "ItemSelectPage".
void ItemSelectPage_setOptions(Game& game, std::vector<int> options, std::optional<int> selectedId,
                               ItemSelectCallback callback);
