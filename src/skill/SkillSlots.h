// A skill bag as a list of four slots, each carrying a skill, empty or still closed.
#pragma once

#include <cstdint>
#include <functional>

class Game;
class ListView;

inline constexpr int kSkillSlotCount = 4;

// A carried skill's button asks the server to move it up. An empty slot's calls `chooseSkills`.

void showHeroSkillSlots(Game& game, ListView& list, int bagId, std::function<void()> chooseSkills);
void showMercenarySkillSlots(Game& game, ListView& list, int64_t roleId, std::function<void()> chooseSkills);
