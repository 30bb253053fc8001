// The tree of a tournament: the 32 guilds, the winners' lines and the champion.
#pragma once

class ABManager;
class ListView;

// Fills the list with the running tournament's bracket, or the previous one's; empties it while that is unknown.
void showABBracket(ListView& list, const ABManager& store, bool isLast);
