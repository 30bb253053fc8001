// The hub from which every server-wide mode is entered.
#pragma once

class Game;

// Whether an entry of the hub has news. The cross-server war has a dot of its own and doesn't count.
bool isShowPVPActivityRedPoint(Game& game);
