// The activities of chests, boxes and lucky draws.
#pragma once

class PageCatalogue;

void addTribeAwardsPages(PageCatalogue& pages);
void addFindTreasurePage(PageCatalogue& pages);
void addLuckyBoxPage(PageCatalogue& pages);
void addHolidayTreasurePage(PageCatalogue& pages);
void addTreasureRaiderPages(PageCatalogue& pages);
