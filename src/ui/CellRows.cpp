/*
 * Builds rows of numbered places on a list, mapping each place to an entry and embedding a cell
 * for it.
 */
#include "ui/CellRows.h"

void showCellRows(ListView& list, const CellRows& rows, size_t count, std::function<void(View&, size_t)> bind,
                  ListOptions options) {
  auto bindRow = [rows, count, bind = std::move(bind)](Row& row) {
    for (size_t column = 0; column < rows.placesPerRow; ++column) {
      // With 3 places a row, row 2 starts at entry 6.
      const size_t index = row.index() * rows.placesPerRow + column;
      const std::string place = numbered(rows.placeStem, static_cast<int64_t>(column) + 1, rows.digits);
      row.setVisible(place, index < count);
      if (index < count) {
        bind(row.embed(place, rows.cellLayout), index);
      } else {
        row.removeEmbedded(place);
      }
    }
  };
  // Rounds up: 7 entries at 3 a row need (7 + 2) / 3 = 3 rows. `placesPerRow` must not be 0.
  list.showRows(rows.rowLayout, (count + rows.placesPerRow - 1) / rows.placesPerRow, std::move(bindRow), options);
}
