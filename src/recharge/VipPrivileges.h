// What a VIP level gives, as lines of rich text.
#pragma once

#include <array>
#include <string>

class Game;
struct VipRow;

using VipPrivilegeLines = std::array<std::string, 9>;

// A line that the level lacks is empty.
VipPrivilegeLines vipPrivilegeLines(Game& game, const VipRow& vip);
