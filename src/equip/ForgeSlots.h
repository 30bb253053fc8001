// The slots of smelting, swallowing and decomposing. Emptying one leaves a gap; the others keep their places.
#pragma once

#include <optional>
#include <vector>

#include "equip/UserEquip.h"

class ForgeSlots {
 public:
  explicit ForgeSlots(size_t count) : slots_(count) {}

  size_t size() const { return slots_.size(); }
  const std::optional<Fodder>& at(size_t index) const { return slots_.at(index); }
  // In slot order, without the gaps.
  std::vector<Fodder> filled() const;
  PieceIds pieces() const;

  void clear(size_t index) { slots_.at(index).reset(); }
  void clear() { fill(std::vector<Fodder>{}); }

  // Replaces every slot by as many of the entries as fit, from the first.
  template <class Entries>
  void fill(Entries&& entries) {
    auto entry = entries.begin();
    for (auto& slot : slots_) slot = entry == entries.end() ? std::nullopt : std::optional<Fodder>(*entry++);
  }

  // As `fill`, except that an unchanged choice keeps its gaps.
  void adopt(const std::vector<Fodder>& chosen);

 private:
  std::vector<std::optional<Fodder>> slots_;
};
