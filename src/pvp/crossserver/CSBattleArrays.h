// Battle arrays, the line-ups that fight in the war: looking at a player's, and renewing one's own.
#pragma once

#include <string>

#include "runtime/Send.h"

class Page;

// A member of each page on which players can be tapped. Such pages lie over each other and all hear the reply; only
// the one that asked opens the player view.
class CSBattleArrayViewer {
 public:
  explicit CSBattleArrayViewer(Page& page, Wait wait = Wait::yes);

  // Sends nothing for an empty identity.
  void show(const std::string& identity) const;

 private:
  Page& page_;
  Wait wait_;
};

// Asks the player, then has the server take the hero as they are now.
void confirmRefreshBattleArray(Page& page, const std::string& playerIdentify);
// For the constructor of a page that offers this: it tells the player how it went.
void hearRefreshBattleArray(Page& page);
