// Task rewards have type codes of their own, whose thousands are the main type: 10 a player's value, 31 a disciple,
// 32 a soul, 41 and 42 a skill, 50 equipment, 60 an item. Their pictures and popups are the catalogue's.
#pragma once

#include <optional>

#include "config/ResManagerForScript.h"

namespace TaskResources {

std::optional<ResInfoScript> getResInfo(Game& game, const Reward& reward);
// Opens the popup of the reward's kind, if it has one.
void showDetails(Game& game, const Reward& reward);
// What an item holds, before it is won.
void previewPackage(Game& game, int itemId);
// What a claimed package has held.
void showClaimedPackage(Game& game, int itemId);

}  // namespace TaskResources
