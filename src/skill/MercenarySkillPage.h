// The skills that one mercenary carries, in the order of their use.
#pragma once

#include <cstdint>

class Game;
class PageCatalogue;

// `index` is the mercenary's place in the host's list, from 0.
void MercenarySkillPage_SetInfo(Game& game, int64_t roleId, int index);

void addMercenarySkillPage(PageCatalogue& pages);
