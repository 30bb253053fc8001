// Choosing the skills of a bag: "ReplaceSkillPage" for the hero, "ReplaceMercenarySkillPage" for a mercenary.
#pragma once

#include <cstdint>
#include <optional>

class Game;
class PageCatalogue;

// `bagId` is 1 fight, 2 arena or 3 defence. The role is the hero unless given.
void ReplaceSkillPage_setBagId(Game& game, int bagId, std::optional<int64_t> roleId = {});
// `curIndex` is the mercenary's place in the host's list, from 0.
void ReplaceMercenarySkillPage_setBagId(Game& game, int64_t roleId, int curIndex);

void addReplaceSkillPages(PageCatalogue& pages);
