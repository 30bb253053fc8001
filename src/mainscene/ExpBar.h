// The hero's experience bar on the main frame.
#pragma once

class Game;

void MainFrame_RefreshExpBar(Game& game);
