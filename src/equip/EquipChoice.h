// The ticked rows of a selection list, in the order of ticking. Each unit of a stone has a row of its own.
#pragma once

#include <optional>
#include <vector>

#include "equip/UserEquip.h"

class EquipChoice {
 public:
  EquipChoice() = default;
  // Each of `chosen` ticks the first free row that offers it. One without a row stays chosen and counts.
  EquipChoice(std::vector<Fodder> options, const std::vector<Fodder>& chosen, size_t limit);

  const std::vector<Fodder>& options() const { return options_; }
  std::vector<Fodder> chosen() const;
  bool isChosen(size_t row) const;
  bool isFull() const { return ticks_.size() >= limit_; }
  // A full list takes no more.
  void toggle(size_t row);

 private:
  struct Tick {
    Fodder entry;
    std::optional<size_t> row;
  };

  std::optional<size_t> freeRowOf(const Fodder& entry) const;

  std::vector<Fodder> options_;
  std::vector<Tick> ticks_;
  size_t limit_ = 1;
};
