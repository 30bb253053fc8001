// Turns suit vouchers into the item of a chosen profession.
#pragma once

class Game;

// Call it with the voucher's catalogue id before pushing "SuitExchangePage".
void SuitExchangePage_setItemId(Game& game, int itemId);
