// The lists of stages and of team dungeons, the newest at the bottom.
#pragma once

#include <cstddef>

#include "runtime/ListView.h"

// Just built, so at its top. A longer list turns to its newest rows, which are what the player plays.
inline void turnToNewestStages(ListView& list) {
  constexpr size_t kRowsShownFromTheTop = 3;
  if (list.size() > kRowsShownFromTheTop) list.scrollToEnd();
}
