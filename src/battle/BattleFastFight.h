// Buying a fast fight: a batch of idle fights that the server settles at once.
#pragma once

#include <cstdint>
#include <optional>

class Game;

namespace BattleFastFight {

// In diamonds, after that many purchases today. A ratio that is absent or 0 is no discount.
double price(std::int64_t purchasesMade, std::optional<double> diamondRatio);

// Asks whether to buy one, if the player can pay.
void onFastBattle(Game& game);

}  // namespace BattleFastFight
