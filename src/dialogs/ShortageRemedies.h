// Where the two shortage questions lead. The pages lie on a floor above, so start-up names them here.
#pragma once

class Game;

struct ShortageRemedies {
  void (*showBuyCoin)(Game&) = nullptr;
  void (*showRecharge)(Game&) = nullptr;
};
