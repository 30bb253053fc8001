// The popups of the chat panel, and the message board.
#pragma once

class PageCatalogue;

void addChatPages(PageCatalogue& pages);
