#include "item/ItemCell.h"

#include "config/GameConfig.h"
#include "host/scene/Layout.h"
#include "item/UserItemManager.h"
#include "ui/RewardSlots.h"

namespace {

void removeBuiltInCell(Node& slot) {
  if (!slot.children().empty() && !dynamic_cast<Layout*>(slot.children().front().get())) slot.removeAllChildren();
}

}  // namespace

namespace ItemCell {

std::optional<ResInfoScript> show(View& view, const Reward& reward, std::string_view suffix) {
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
  auto bindRow = [count, bind = std::move(bind), stem = std::string(grid.slotStem), digits = grid.digits,
                  columns = grid.columns, cellLayout = std::string(grid.cellLayout)](Row& row) {
    for (size_t column = 0; column < columns; ++column) {
      const size_t index = row.index() * columns + column;
      const std::string slot = numbered(stem, static_cast<int64_t>(column) + 1, digits);
      row.setVisible(slot, index < count);
      if (index >= count) {
        row.removeEmbedded(slot);
        continue;
      }
      removeBuiltInCell(row.node(slot));
      View& cell = row.embed(slot, cellLayout);
      cell.on("onHand", [] {});
      bind(cell, index);
    }
  };
  list.showRows(grid.rowLayout, lineCountFor(count, grid.columns), std::move(bindRow), grid.list);
}

}  // namespace ItemCell
