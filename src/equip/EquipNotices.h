// The better-equipment red dots of a group of wearers: one entry for each wearer and part.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "equip/UserEquip.h"

class EquipNotices {
 public:
  struct Slot {
    int64_t roleId = 0;
    int part = 0;

    auto operator<=>(const Slot&) const = default;
  };

  struct Rated {
    PieceId id{};
    int64_t score = 0;
  };

  // `showTabDot` switches the group's dot on the bottom bar.
  explicit EquipNotices(std::function<void(bool)> showTabDot) : showTabDot_(std::move(showTabDot)) {}

  bool hasDot(Slot slot) const;

  // Weighs a synced piece against the one worn in the slot. False when it leaves the slot to a better piece.
  bool offer(Slot slot, Rated piece, std::optional<Rated> worn);
  // A piece of this score is gone. The dot does not move on to the next best.
  void withdraw(Slot slot, int64_t score);
  void cancel(Slot slot);
  // Cancels that part for every wearer whose entry names the piece.
  void cancelNaming(int part, PieceId id);
  void reset();

 private:
  struct Entry {
    bool needNotice = false;
    int64_t score = 0;  // the noticed piece's, or the worn one's without a dot
    std::optional<PieceId> id;
  };

  std::function<void(bool)> showTabDot_;
  std::map<Slot, Entry> entries_;
  int noticeCount_ = 0;
};
