// The main page's view while an edition runs: the stages going on and coming, and the way to the matches.
#pragma once

#include <cstdint>

class Page;

namespace CrossServerWarOpenView {

// Draws the edition as it stands now. Its countdowns then run by themselves.
void setWarOpenControllersInfo(Page& page, int64_t battleId);
// Once a knockout has been fought, the view-match button leads to the player's own matches.
void showMyGameBtn(Page& page);

}  // namespace CrossServerWarOpenView
