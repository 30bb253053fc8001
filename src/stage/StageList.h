// The lists of stages and of team dungeons, the newest at the bottom.
#pragma once

#include <cstddef>

#include "host/scene/ScrollView.h"
#include "runtime/ListView.h"

// Just built, so at its top. A longer list turns to its very end, where the newest row and the note under it stand:
// the stage that the player plays next.
inline void turnToNewestStages(ListView& list) {
  constexpr size_t kRowsShownFromTheTop = 3;
  if (list.size() > kRowsShownFromTheTop) list.scrollView().scrollToBottom();
}
