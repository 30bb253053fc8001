// The one list for picking equipment: a piece to wear, or the materials of a forging operation.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "equip/UserEquip.h"

class Game;

// One rule serves both sides of a fusion.
enum class EquipFilterType { Dress, Melt, Swallow, Extend, CompoundDST, CompoundSRC = CompoundDST, SuitDec };

// Hears a confirmed choice, in the order of choosing. Closing the list calls nothing.
using EquipSelectCallback = std::function<void(const std::vector<Fodder>& chosen)>;

// Call one of these before each push of "EquipSelectPage".

// What the hero, or the mercenary `roleId`, may wear in that part. A tap puts it on.
void EquipSelectPage_setPart(Game& game, int part, std::optional<int64_t> roleId = {});
// `current` is the piece being worked on.
void EquipSelectPage_multiSelect(Game& game, std::vector<Fodder> selected, size_t limit, EquipSelectCallback callback,
                                 std::optional<PieceId> current, EquipFilterType filterType);
