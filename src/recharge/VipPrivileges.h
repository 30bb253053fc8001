// What a VIP level gives, as lines of rich text.
#pragma once

#include <array>
#include <string>

class Game;
struct VipRow;

inline constexpr int kVipPrivilegeLines = 9;

/// A line that the level lacks is empty.
std::array<std::string, kVipPrivilegeLines> vipPrivilegeLines(Game& game, const VipRow& vip);
