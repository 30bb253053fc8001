// The resources that the server lists, as the client's own type.
#pragma once

#include "config/Reward.h"

// From any message with an `itemType`, an `itemId` and an `itemCount`.
Reward asReward(const auto& item) {
  return {static_cast<int>(item.itemtype()), static_cast<int>(item.itemid()), item.itemcount()};
}
