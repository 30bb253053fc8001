// Two figures of the guild's rules.
#pragma once

namespace Const_Game {

// The level from which the guild's red dot shows.
inline constexpr int TM_POINT_LEVEL = 12;
// The most cities that the guild war's map holds.
inline constexpr int GVG_MAPCITYS_NUMMAX = 28;

}  // namespace Const_Game
