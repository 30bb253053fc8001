// The message board: a row for each player with whom messages were exchanged.
#pragma once

class Game;
class PageCatalogue;

void LeaveMessagePage_reset(Game& game);

void addLeaveMessagePage(PageCatalogue& pages);
