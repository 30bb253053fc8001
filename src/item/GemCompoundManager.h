// What the gem workshop and its picker, "ItemListPage", share: `game.use<GemCompoundManager>()`.
#pragma once

#include <vector>

class Game;

constexpr int gemLevel(int gemItemId) { return gemItemId % 100; }

class GemCompoundManager {
 public:
  explicit GemCompoundManager(Game& game) : game_(game) {}

  /// The player's gems of the levels that the workshop raises, in bag order.
  std::vector<int> getLevelThrToNineGem() const;
  void reset() { nowSelectGem = 0; }

  /// The item id of the gem last picked; 0 for none.
  int nowSelectGem = 0;

 private:
  Game& game_;
};
