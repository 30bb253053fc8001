// The question whether to use an item, as when the boss challenges have run out.
#pragma once

#include <string>

#include "dialogs/DecisionPage.h"

namespace PageManager {

// Takes finished texts. Yes uses one of the item.
void confirmUseItem(Game& game, std::string title, std::string message, int itemId);

}  // namespace PageManager

// Holds for one showing. The callback may be empty.
void ConfirmUseItemPage_setDecision(Game& game, std::string title, std::string message, DecisionCallback callback);
