// The expedition: its stages, the donations that drive it, and the ranking of its donors.
#pragma once

class PageCatalogue;

void addExpeditionPages(PageCatalogue& pages);
