/*
 * Decides when a better piece earns a red dot. An offer rewrites the slot's entry, while
 * withdrawing and cancelling clear it. The count follows the entries that have a dot, so the
 * group's tab dot goes out with the last of them and not before.
 */
#include "equip/EquipNotices.h"

#include <algorithm>

bool EquipNotices::hasDot(Slot slot) const {
  const auto found = entries_.find(slot);
  return found != entries_.end() && found->second.needNotice;
}

bool EquipNotices::offer(Slot slot, Rated piece, std::optional<Rated> worn) {
  Entry& entry = entries_[slot];
  // A copy is needed because cancel overwrites the entry that the reference points to.
  const Entry before = entry;

  if (!worn) {
    entry = {true, piece.score, piece.id};
  } else if (piece.id == worn->id) {
    if (before.needNotice && before.score > piece.score) return false;
    cancel(slot);
    entry = {false, piece.score, before.needNotice ? piece.id : before.id.value_or(piece.id)};
  } else if (piece.score <= worn->score) {
    if (before.needNotice && before.id != piece.id) return false;
    cancel(slot);
    entry = {false, std::max(before.score, worn->score), worn->id};
  } else {
    // With 100 worn and 150 noticed, a piece of 130 leaves the notice as it is, and one of 180
    // takes it over.
    entry = piece.score > before.score ? Entry{true, piece.score, piece.id} : Entry{true, before.score, before.id};
  }

  if (entry.needNotice && !before.needNotice) ++noticeCount_;
  if (entry.needNotice && (!before.needNotice || !worn)) showTabDot_(true);
  return true;
}

void EquipNotices::withdraw(Slot slot, int64_t score) {
  if (hasDot(slot) && score >= entries_.at(slot).score) cancel(slot);
}

void EquipNotices::cancel(Slot slot) {
  const auto found = entries_.find(slot);
  if (found == entries_.end()) return;
  const bool hadDot = found->second.needNotice;
  // The entry is blanked but not erased, which keeps the loop in cancelNaming and the reference in
  // offer valid.
  found->second = {.id = PieceId{}};
  if (hadDot && --noticeCount_ == 0) showTabDot_(false);
}

void EquipNotices::cancelNaming(int part, PieceId id) {
  for (const auto& [slot, entry] : entries_) {
    if (slot.part == part && entry.id == id) cancel(slot);
  }
}

void EquipNotices::reset() {
  entries_.clear();
  noticeCount_ = 0;
  showTabDot_(false);
}
