// A list whose rows have numbered places, each of which holds one entry as a cell.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "runtime/ListView.h"

struct CellRows {
  std::string rowLayout;
  /// The places are numbered from 1, with at least `digits` digits.
  std::string placeStem;
  int digits = 1;
  size_t placesPerRow = 1;
  std::string cellLayout;
};

/// Shows `count` cells in reading order. They are recycled, so `bind` sets all that can differ, handlers included.
/// The places after the last cell are emptied and hidden.
void showCellRows(ListView& list, const CellRows& rows, size_t count,
                  std::function<void(View& cell, size_t index)> bind, ListOptions options = {});
