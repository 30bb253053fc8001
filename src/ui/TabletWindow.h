// The choice between a page's two layouts.
#pragma once

#include "host/services/libOS.h"
#include "runtime/Game.h"

// Whether the window is too low for a phone's layout, so that a page takes its "_ipad" one.
inline bool isTabletWindow(const Game& game) {
  constexpr int kLowestPhoneWindow = 900;
  return game.host().os().windowHeight() < kLowestPhoneWindow;
}
