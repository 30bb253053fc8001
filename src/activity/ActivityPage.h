// The list of open activities, and the one way in which an activity is opened.
#pragma once

class Game;
class PageCatalogue;

// Opens the activity as its catalogue entry says, or tells the player that it isn't open.
void ActivityPage_goActivity(Game& game, int activityId);

namespace PageManager {
inline void showActivity(Game& game, int activityId) { ActivityPage_goActivity(game, activityId); }
}  // namespace PageManager

void addActivityPage(PageCatalogue& pages);
