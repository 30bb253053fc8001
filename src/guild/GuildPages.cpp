/*
 * Registers the guild's pages by calling the function of each group in turn.
 */
#include "guild/GuildPages.h"

void addGuildPages(PageCatalogue& pages) {
  addGuildHomePage(pages);
  addGuildBossPopups(pages);
  addGuildInputPopups(pages);
  addGuildManagePage(pages);
  addGuildMemberPages(pages);
  addGuildRankingPage(pages);
  addGuildShopPage(pages);
}
