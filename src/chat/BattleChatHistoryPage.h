// Whom to talk to: the recent speakers of the world channel, and the partners in private chat.
#pragma once

class Game;
class PageCatalogue;

// Chooses the tab of the next opening: the recent speakers, or else the partners.
void BattleChatHistoryPage_setTabIsHistory(Game& game, bool isHistory);

void addBattleChatHistoryPage(PageCatalogue& pages);
