// The pages of the stage map, the elite stages and the team dungeons.
#pragma once

class PageCatalogue;

void addStagePages(PageCatalogue& pages);
