// The base page: the idle fight and the chat. It lies under every other page and stays entered across log-ins.
#pragma once

class Game;
class PageCatalogue;

// The main frame's battle tab.
void MainFrame_onBattlePageBtn(Game& game);

// Another player has logged in. The stores empty at once; the page rebuilds itself on its next frame.
void BattlePage_Reset(Game& game);
// The server has sent all of a log-in.
void BattlePage_ResetForAssembly(Game& game);
// The same player has logged in again.
void BattleFightHelper_reloginPlayerUnchange(Game& game);

void addBattlePage(PageCatalogue& pages);
