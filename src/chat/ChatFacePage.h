// The face picker. It hands the picked code to the chat panel's input line.
#pragma once

class PageCatalogue;

void addChatFacePage(PageCatalogue& pages);
