// Where the main frame's bottom tabs lead.
#pragma once

#include <string_view>

class Game;

void bindMainFrameButtons(Game& game);
// Selects the tab that leads to that page, and no other. Each change of page does so by itself.
void highlightFrameTab(Game& game, std::string_view pageName);
