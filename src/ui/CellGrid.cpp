/*
 * Lays entries out as a grid on top of a row list: each row works out which entries it holds,
 * embeds a cell in each of its nodes and lets `bind` fill it.
 */
#include "ui/CellGrid.h"

#include "host/scene/Layout.h"

namespace {

// An embedded cell is a `Layout` and is kept for reuse; any other first child is taken for the
// layout's placeholder and cleared.
void removeBuiltInCell(Node& slot) {
  if (!slot.children().empty() && !dynamic_cast<Layout*>(slot.children().front().get())) slot.removeAllChildren();
}

}  // namespace

void showCellGrid(ListView& list, size_t count, std::function<void(View&, size_t)> bind, const CellGrid& grid) {
  // The names are copied into strings because the list calls this later, when the grid's views may
  // no longer be valid.
  auto bindRow = [count, bind = std::move(bind), stem = std::string(grid.slotStem), digits = grid.digits,
                  columns = grid.columns, cellLayout = std::string(grid.cellLayout)](Row& row) {
    for (size_t column = 0; column < columns; ++column) {
      // With 5 columns, row 2 and column 1 give entry 11.
      const size_t index = row.index() * columns + column;
      const std::string slot = numbered(stem, static_cast<int64_t>(column) + 1, digits);
      row.setVisible(slot, index < count);
      if (index >= count) {
        row.removeEmbedded(slot);
        continue;
      }
      removeBuiltInCell(row.node(slot));
      bind(row.embed(slot, cellLayout), index);
    }
  };
  list.showRows(grid.rowLayout, lineCountFor(count, grid.columns), std::move(bindRow), grid.list);
}
