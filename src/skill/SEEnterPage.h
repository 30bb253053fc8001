// Unlocking the skill specialty: the popup that offers it, and the animation that leads on to its page.
#pragma once

class Game;
class PageCatalogue;

void SEEnterPage_showSEEnterByProfession(Game& game, int profession);
void SEEnterAniPopUpPage_ShowSEAniPageByProfession(Game& game, int profession);

void addSEEnterPages(PageCatalogue& pages);
