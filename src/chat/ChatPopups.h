// The face picker, and the egg with which the server rewards a chat line during a festival.
#pragma once

class PageCatalogue;

void addChatPopups(PageCatalogue& pages);
