// The paid rename. A name that was typed but not bought waits for the next showing.
#pragma once

class Game;

// Forgets that name.
void ChangeNamePage_reset(Game& game);
