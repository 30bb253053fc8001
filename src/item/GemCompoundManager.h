// What the gem workshop and its picker, "ItemListPage", share: `game.use<GemCompoundManager>()`.
#pragma once

#include <vector>

class Game;
struct GemCompoundRow;

constexpr int gemLevel(int gemItemId) { return gemItemId % 100; }

class GemCompoundManager {
 public:
  explicit GemCompoundManager(Game& game) : game_(game) {}

  // The player's gems of the levels that the workshop raises, in bag order.
  std::vector<int> getLevelThrToNineGem() const;
  // The recipe that raises this gem; null when there is none, or the player has no such gem.
  const GemCompoundRow* getPageData(int gemId) const;
  // Whether raising this gem gives the best that the workshop makes.
  bool isHighest(int gemId) const;
  void reset() { nowSelectGem = 0; }

  // The item id of the gem last picked; 0 for none.
  int nowSelectGem = 0;

 private:
  Game& game_;
};
