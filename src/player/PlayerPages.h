// Hero creation, the profile and its popups, other players' profiles, and the newbie quests.
#pragma once

class PageCatalogue;

void addPlayerPages(PageCatalogue& pages);
