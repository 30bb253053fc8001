// The three kinds of mercenary, as rows of role.txt. The host holds a player's mercenaries in this order.
#pragma once

namespace MercenaryKind {

inline constexpr int kWarrior = 7;
inline constexpr int kHunter = 8;
inline constexpr int kMage = 9;

}  // namespace MercenaryKind
