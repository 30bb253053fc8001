/*
 * Keeps each tick as an entry together with the row it stands on, so equal entries in different
 * rows stay distinct and an entry without a row still takes up room.
 */
#include "equip/EquipChoice.h"

#include <algorithm>

EquipChoice::EquipChoice(std::vector<Fodder> options, const std::vector<Fodder>& chosen, size_t limit)
    : options_(std::move(options)), limit_(limit) {
  // Ticks go in one at a time because freeRowOf passes over rows already ticked: two equal stones
  // take rows 0 and 1, not row 0 twice.
  for (const Fodder& entry : chosen) ticks_.push_back({entry, freeRowOf(entry)});
}

std::optional<size_t> EquipChoice::freeRowOf(const Fodder& entry) const {
  for (size_t row = 0; row < options_.size(); ++row) {
    if (options_[row] == entry && !isChosen(row)) return row;
  }
  return std::nullopt;
}

std::vector<Fodder> EquipChoice::chosen() const {
  std::vector<Fodder> entries;
  for (const Tick& tick : ticks_) entries.push_back(tick.entry);
  return entries;
}

bool EquipChoice::isChosen(size_t row) const {
  return std::ranges::any_of(ticks_, [row](const Tick& tick) { return tick.row == row; });
}

void EquipChoice::toggle(size_t row) {
  if (isChosen(row)) {
    std::erase_if(ticks_, [row](const Tick& tick) { return tick.row == row; });
  } else if (!isFull()) {
    ticks_.push_back({options_.at(row), row});
  }
}
