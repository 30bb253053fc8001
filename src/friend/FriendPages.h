// The friend list and the two ways to find new friends.
#pragma once

class PageCatalogue;

void addFriendPage(PageCatalogue& pages);
void addFriendRecommendPage(PageCatalogue& pages);
void addFriendSearchPopPage(PageCatalogue& pages);

inline void addFriendPages(PageCatalogue& pages) {
  addFriendPage(pages);
  addFriendRecommendPage(pages);
  addFriendSearchPopPage(pages);
}
