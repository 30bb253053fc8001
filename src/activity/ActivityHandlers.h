// The packets that the activities hear on any page: the open list, and the replies that set their red dots.
#pragma once

#include "runtime/GlobalHandlers.h"

class ActivityHandlers final : public GlobalHandlers {
 public:
  explicit ActivityHandlers(Game& game);
};
