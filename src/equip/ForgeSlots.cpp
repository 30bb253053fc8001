/*
 * Reads the slots back as lists without gaps, and uses such a list to tell whether a new choice
 * differs from the present one.
 */
#include "equip/ForgeSlots.h"

std::vector<Fodder> ForgeSlots::filled() const {
  std::vector<Fodder> entries;
  for (const auto& slot : slots_) {
    if (slot) entries.push_back(*slot);
  }
  return entries;
}

PieceIds ForgeSlots::pieces() const {
  PieceIds ids;
  for (const Fodder& entry : filled()) {
    if (const auto* id = std::get_if<PieceId>(&entry)) ids.push_back(*id);
  }
  return ids;
}

void ForgeSlots::adopt(const std::vector<Fodder>& chosen) {
  // Order counts: with slots A, gap, B, adopting A, B changes nothing, while B, A refills from the
  // first slot.
  if (chosen != filled()) fill(chosen);
}
