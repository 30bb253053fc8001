// The PVP hub and the pages of the world boss, the camp war and the team war.
#pragma once

class PageCatalogue;

void addPvpPages(PageCatalogue& pages);
