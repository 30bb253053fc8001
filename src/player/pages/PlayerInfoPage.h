// The player's own profile, and the way to its settings.
#pragma once

class Game;

void MainFrame_onPlayerInfoPageBtn(Game& game);
