// The hunt among twelve snowballs, and the trade of what it turns up.
#pragma once

class PageCatalogue;

void addSnowfieldPages(PageCatalogue& pages);
