// What the forging popups share: closing and help, the stores, cost labels, the selection list and lettered slots.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "config/GameConfig.h"
#include "equip/EquipCell.h"
#include "equip/EquipOprHelper.h"
#include "equip/UserEquipManager.h"
#include "equip/pages/EquipSelectPage.h"
#include "player/UserInfo.h"
#include "runtime/Page.h"

class ForgeSlots;

class ForgePopup : public Page {
 public:
  // `helpKey` is null for a popup without help.
  ForgePopup(Game& game, std::string name, std::string layoutFile, const char* helpKey = nullptr);

 protected:
  static constexpr size_t kLetterSlotCount = 6;
  static constexpr const char* kNoCost = "--";

  UserEquipManager& equips() const { return game().use<UserEquipManager>(); }
  UserInfo& user() const { return game().use<UserInfo>(); }
  // The player's record, read afresh.
  UserInfo& wallet() const;

  // The cost and what the player owns, in the colour of lack when that is less.
  void showCost(std::string_view label, double cost, int64_t owned, std::string_view caption = "");
  void showCoinCost(std::optional<double> cost);
  // Tests the present balance, and offers more coins when it falls short.
  bool canPayCoins(double cost) const;
  // Tells the player when it is so.
  bool refuseGems(const ForgeSlots& slots);

  void pick(EquipFilterType kind, std::vector<Fodder> chosen, size_t limit, std::optional<PieceId> current,
            EquipSelectCallback onChosen);
  // Lets the player replace or drop the piece in `slot`, which must outlive the choice.
  void pickPiece(EquipFilterType kind, std::optional<PieceId>& slot, std::optional<PieceId> current,
                 std::function<void()> onChosen);

  // The slots "mA" to "mF", which count from 0.
  void onLetterSlots(const std::function<void(size_t index)>& handler);
  void showLetterSlots(const ForgeSlots& slots);
};

// A popup that works on one of the player's pieces.
class PiecePopup : public ForgePopup {
 public:
  using ForgePopup::ForgePopup;

  void setPiece(PieceId id) { id_ = id; }

 protected:
  PieceId id() const { return id_; }
  // Null once the store has lost it.
  const UserEquip* piece() const { return equips().find(id_); }

 private:
  PieceId id_{};
};
