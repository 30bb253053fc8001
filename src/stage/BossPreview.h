// What an elite stage or a team dungeon holds. In layouts these are the templates `bossLineUp` and `dropSlots`.
#pragma once

#include <vector>

#include "config/Reward.h"
#include "stage/BossLineUp.h"

class View;

// Each boss with its first four skills.
void showBossLineUp(View& view, const std::vector<StageBoss>& bosses);
// The first twelve drops, with their tips. Counts show where the layout has labels for them.
void showDropSlots(View& view, Rewards drops);
