// What several pages draw of a mercenary, the player's own or another's: its kind, stars and halos.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "equip/EquipCell.h"

class Game;
class View;
namespace Player_pb {
class RoleInfo;
}

// The parts that a mercenary wears.
inline constexpr std::array<EquipSlot, 4> MercenaryEquipNames{{
    {"Chest", Const_pb::CUIRASS},
    {"Legs", Const_pb::LEGGUARD},
    {"MainHand", Const_pb::WEAPON1},
    {"OffHand", Const_pb::WEAPON2},
}};

namespace MercenarySheet {

inline constexpr int kHaloCount = 3;

// The stems of a row of halo cells.
struct HaloNodes {
  std::string_view name = "mNum";
  std::string_view icon = "mTextPic";
  std::string_view glow = "mAniNode";
};

// Any role that is no mercenary reads as the warrior.
std::string professionText(Game& game, int64_t roleItemId);
std::string mainAttributeText(Game& game, int64_t roleItemId);

// "LV.60"
std::string levelText(const Player_pb::RoleInfo& mercenary);
void showStars(View& view, int64_t starLevel);
// A halo glows if the mercenary has the stars for it and `isActive` says so.
void showHalos(View& view, const Player_pb::RoleInfo& mercenary, const HaloNodes& nodes,
               const std::function<bool(int ringId)>& isActive);

}  // namespace MercenarySheet
