// Where the main frame's bottom tabs lead.
#pragma once

class Game;

void bindMainFrameButtons(Game& game);
