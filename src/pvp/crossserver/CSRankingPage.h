// The popup with the best sixteen of one bracket of the previous edition.
#pragma once

class Game;

// The bracket to show, one of `CSGroupId`. Call it before pushing "CSRankingPage".
void CSRankingPageBase_setType(Game& game, int rankType);
