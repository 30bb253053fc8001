// The skill specialty of a profession: its passive skill and the skills that can be levelled.
#pragma once

class Game;
class PageCatalogue;

// Changes the main page to it.
void SEMainPage_ShowSEPageByProfession(Game& game, int profession);

void addSEMainPage(PageCatalogue& pages);
