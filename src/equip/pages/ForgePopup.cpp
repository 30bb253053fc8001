/*
 * Gives the forging popups their cost labels, their checks before a payment, the choice of fodder
 * and the drawing of lettered slots. A choice leaves through pick, which hands EquipSelectPage the
 * present entries and a callback, and returns through that callback into the slots of the popup
 * that asked. Event names and node names use the same letters, so index 0 means A in both.
 */
#include "equip/pages/ForgePopup.h"

#include <algorithm>
#include <cmath>

#include "dialogs/HelpPage.h"
#include "equip/ForgeSlots.h"
#include "item/ItemManager.h"

namespace {

// Index 0 gives "A" and 5 gives "F"; the result is a letter only for indexes below 26.
std::string letterOf(size_t index) { return std::string(1, static_cast<char>('A' + index)); }

}  // namespace

ForgePopup::ForgePopup(Game& game, std::string name, std::string layoutFile, const char* helpKey)
    : Page(game, std::move(name), {.layoutFile = std::move(layoutFile)}) {
  on("onClose", &ForgePopup::close);
  if (helpKey) on("onHelp", [&game, helpKey] { PageManager::showHelp(game, helpKey); });
}

// Returns the same object as user(), so after one call of wallet() the reads through user() see
// the synced record too.
UserInfo& ForgePopup::wallet() const {
  user().syncPlayerInfo();
  return user();
}

void ForgePopup::showCost(std::string_view label, double cost, int64_t owned, std::string_view caption) {
  setText(label, std::string(caption) + text("@CurrentOwnInfo", cost, owned));
  // An exact match counts as enough: a cost of 500 with 500 owned has the Own colour, 501 has
  // Lack.
  setColor(label, cost > static_cast<double>(owned) ? GameConfig::Color::Lack : GameConfig::Color::Own);
}

// An absent cost shows the dashes in the Own colour, so it does not look like something the player
// cannot afford.
void ForgePopup::showCoinCost(std::optional<double> cost) {
  if (cost) return showCost("mGold", *cost, wallet().coin());
  setText("mGold", kNoCost);
  setColor("mGold", GameConfig::Color::Own);
}

// Rounds up before the test, so a cost of 10.2 needs 11 coins.
bool ForgePopup::canPayCoins(double cost) const { return user().isCoinEnough(common::floorToInt(std::ceil(cost))); }

// A true result means that the caller must stop. With no pieces in the slots it is false.
bool ForgePopup::refuseGems(const ForgeSlots& slots) {
  const bool hasGem = std::ranges::any_of(slots.pieces(), [this](PieceId id) { return equips().hasGem(id); });
  if (hasGem) notify("@SelectedEquipHasGem");
  return hasGem;
}

void ForgePopup::pick(EquipFilterType kind, std::vector<Fodder> chosen, size_t limit, std::optional<PieceId> current,
                      EquipSelectCallback onChosen) {
  // The list can answer after this popup was left; the choice is then dropped instead of changing
  // slots that are no longer shown.
  const auto whileOpen = [this, onChosen = std::move(onChosen)](const std::vector<Fodder>& entries) {
    if (isEntered()) onChosen(entries);
  };
  EquipSelectPage_multiSelect(game(), std::move(chosen), limit, whileOpen, current, kind);
  PageManager::pushPage(game(), "EquipSelectPage");
}

void ForgePopup::pickPiece(EquipFilterType kind, std::optional<PieceId>& slot, std::optional<PieceId> current,
                           std::function<void()> onChosen) {
  std::vector<Fodder> chosen;
  if (slot) chosen.emplace_back(*slot);
  pick(kind, std::move(chosen), 1, current,
       [&slot, onChosen = std::move(onChosen)](const std::vector<Fodder>& entries) {
         // An empty answer means that the player dropped the piece. std::get throws on an
         // experience stone, so `kind` must be a filter that yields only pieces.
         slot = entries.empty() ? std::nullopt : std::optional(std::get<PieceId>(entries.front()));
         onChosen();
       });
}

void ForgePopup::onLetterSlots(const std::function<void(size_t)>& handler) {
  for (size_t index = 0; index < kLetterSlotCount; ++index) {
    on("on" + letterOf(index) + "Hand", [handler, index] { handler(index); });
  }
}

void ForgePopup::showLetterSlots(const ForgeSlots& slots) {
  // Runs to the size of `slots`, not to kLetterSlotCount, so cells beyond a smaller set stay
  // untouched.
  for (size_t index = 0; index < slots.size(); ++index) {
    const EquipCell cell(*this, "m" + letterOf(index));
    const std::optional<Fodder>& entry = slots.at(index);
    if (!entry) {
      cell.showEmpty();
    } else if (const auto* stone = std::get_if<ExpStone>(&*entry)) {
      const ItemRow& item = ItemManager::getItemCfgById(game(), stone->itemId);
      cell.showPlain(item.icon, item.quality);
    } else {
      cell.show(std::get<PieceId>(*entry));
    }
  }
}
