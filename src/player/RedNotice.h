// The red dots on the main frame's bottom tabs.
#pragma once

class Game;

enum class RedNotice { Package, Equipment, Mercenary, Skill };

namespace PageManager {

// Also refreshes the equipment or mercenary page; for Skill, marks a pending new slot as seen.
void showRedNotice(Game& game, RedNotice key, bool visible);

// Puts the dots back as they were last set.
void refreshRedNotice(Game& game);

}  // namespace PageManager
