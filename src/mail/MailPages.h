// The mail popup and the team war reports that it opens.
#pragma once

class Game;
class PageCatalogue;

void addMailPage(PageCatalogue& pages);
void addMailBattlePages(PageCatalogue& pages);
void MailBattlePages_reset(Game& game);

inline void addMailPages(PageCatalogue& pages) {
  addMailPage(pages);
  addMailBattlePages(pages);
}
