// Attempts to raise a gem by one level. The popup follows the gem that comes of it.
#pragma once

class Game;

// A soul stone has texts of its own, and no luck to build up.
enum class UpgradePageType { GemUpgrade = 1, SoulStoneUpgrade };

// Call it before pushing "GemUpgradePage".
void GemUpgradePage_setItemId(Game& game, int itemId, UpgradePageType pageType = UpgradePageType::GemUpgrade);
