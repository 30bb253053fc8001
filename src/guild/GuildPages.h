// The pages of the guild.
#pragma once

class Game;
class PageCatalogue;

void addGuildPages(PageCatalogue& pages);

void addGuildHomePage(PageCatalogue& pages);
void addGuildBossPopups(PageCatalogue& pages);
void addGuildInputPopups(PageCatalogue& pages);
void addGuildManagePage(PageCatalogue& pages);
void addGuildMemberPages(PageCatalogue& pages);
void addGuildRankingPage(PageCatalogue& pages);
void addGuildShopPage(PageCatalogue& pages);

// Forgets the member who was last handed to the member popup.
void GuildMemberPop_reset(Game& game);
