// The popup that the host opens by name when the link to the server is lost.
#pragma once

class PageCatalogue;

void addConnectFailedPage(PageCatalogue& pages);
