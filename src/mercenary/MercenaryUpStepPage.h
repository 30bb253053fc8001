// Star-up: feeds soul stones to a mercenary, with a preview of its stars and of what they multiply.
#pragma once

class Game;
class PageCatalogue;

// `index` is the place in the host's list, from 0.
void MercenaryUpStepPage_SetMercenary(Game& game, int index);

void addMercenaryUpStepPage(PageCatalogue& pages);
