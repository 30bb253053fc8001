// The egg with which the server rewards a chat line during a festival.
#pragma once

class PageCatalogue;

void addSpringFestivalPopPage(PageCatalogue& pages);
