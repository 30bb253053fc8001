/*
 * Maps goods onto the named nodes of a cell, with a suffix that tells apart several cells in one
 * view.
 */
#include "item/ItemCell.h"

#include "config/GameConfig.h"
#include "item/UserItemManager.h"
#include "ui/RewardSlots.h"

namespace ItemCell {

std::optional<ResInfoScript> show(View& view, const Reward& reward, std::string_view suffix) {
  // The suffix goes at the end of each node name: with "2", "mPic" becomes "mPic2".
  const auto name = [suffix](std::string stem) { return stem.append(suffix); };
  return NodeHelper::fillResource(view, reward, {name("mPic"), name("mHand"), name("mNumber"), name("mName")});
}

std::optional<ResInfoScript> showHeld(View& view, int itemId, std::string_view suffix) {
  return show(view, {Reward::kTool, itemId, view.game().use<UserItemManager>().getCountByItemId(itemId)}, suffix);
}

void markOwn(View& view, std::string_view suffix) {
  view.setColor(std::string("mName").append(suffix), GameConfig::Color::Own);
}

void showGrid(ListView& list, size_t count, std::function<void(View&, size_t)> bind, const CellGrid& grid) {
  auto bindCell = [bind = std::move(bind)](View& cell, size_t index) {
    // Registered before `bind` runs, so that a handler set there takes the place of this empty
    // one.
    cell.on("onHand", [] {});
    bind(cell, index);
  };
  showCellGrid(list, count, std::move(bindCell), grid);
}

}  // namespace ItemCell
