// Choosing soul stones to feed to a mercenary's stars or to a halo, and the level that they would bring.
// It works on copies: nothing is spent until a page sends `chosen()`.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class Game;
struct ItemRow;

class SoulStoneFeeder {
 public:
  // The lowest stone serves only for making better ones.
  static constexpr int kSynthesisStone = 90002;

  struct Progress {
    int level = 0;
    int64_t exp = 0;
  };

  struct Target {
    int64_t level = 0;
    int64_t exp = 0;
    int maxLevel = 0;
    // From a level to the next; 0 where the table has no row.
    std::function<int(int level)> expNeeded;
    size_t slotSize = 0;
    int64_t fedToday = 0;
  };

  struct Stack {
    const ItemRow* stone = nullptr;
    int64_t count = 0;
  };

  enum class Refusal { none, timesOut, slotsFull, topLevel };

  // Has no stones and no slots.
  SoulStoneFeeder() = default;
  // Starts from the stones in the player's bag.
  SoulStoneFeeder(Game& game, Target target);

  // Chooses one stone of the stack at that place of `stock()`.
  Refusal put(size_t place);
  void takeBack(size_t slot);
  // Chooses afresh, the best stones first.
  Refusal fill();

  // The stones not yet chosen, the highest item id first.
  std::vector<Stack> stock() const;
  // One entry a stone, in the order of choosing.
  const std::vector<const ItemRow*>& chosen() const { return chosen_; }
  Progress real() const { return real_; }
  Progress preview() const;
  bool reachesTop() const { return preview().level >= target_.maxLevel; }
  // Of today's stones, with the chosen ones counted as fed.
  int64_t timesLeft() const { return starStoneMaxTimes - target_.fedToday - std::ssize(chosen_); }

  int starStoneMaxTimes = 0;

 private:
  bool slotsFull() const { return chosen_.size() >= target_.slotSize; }

  Target target_;
  Progress real_;
  std::vector<Stack> owned_;
  std::vector<const ItemRow*> chosen_;
};
