// The report of a batch of idle fights: those fought while the player was away, or those of a fast fight.
#pragma once

class PageCatalogue;

void addOfflineAccountPage(PageCatalogue& pages);
