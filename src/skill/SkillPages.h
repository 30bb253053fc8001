// The pages of the hero's and the mercenaries' skills, and of the skill specialty.
#pragma once

class Game;
class PageCatalogue;

void addSkillPages(PageCatalogue& pages);
// Makes the pages forget the role, profession and skill that they were last given.
void resetSkillPages(Game& game);
