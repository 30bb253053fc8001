// One piece in full, and for the player's own the way to every operation on it.
#pragma once

#include <optional>

#include "equip/UserEquip.h"

class Game;

namespace PageManager {

// One of the player's pieces. `roleId` is the wearer that taking off and changing act for: the hero unless given.
void showEquipInfo(Game& game, PieceId id, std::optional<int64_t> roleId = {});
// A piece of the player, or of the mercenary, that is being viewed.
void viewEquipInfo(Game& game, PieceId id, bool isMercenary = false);

}  // namespace PageManager

void EquipInfoPage_setEquipId(Game& game, PieceId id, std::optional<int64_t> roleId = {});
void EquipInfoPage_viewEquipId(Game& game, PieceId id, bool isMercenary = false);
