// Operations that belong to no page. The item tip and the recharge calls share the namespace.
#pragma once

#include <cstdint>

#include "ui/ItemTip.h"
#include "ui/Recharge.h"

namespace GameUtil {

// All the experience that a hero has gained, given the part of it that lies within the present level.
int64_t getTotalExpByLevelAndExp(Game& game, int level, int64_t exp);

// Plays in the middle of the screen, in place of one that still runs; not during loading.
void showLevelUpAni(Game& game);

// Registers the bold font with the host, once a run.
void createFont(Game& game);
// Asks the host to drop the sprite frames and textures that are no longer in use.
void purgeCachedData(Game& game);

}  // namespace GameUtil
