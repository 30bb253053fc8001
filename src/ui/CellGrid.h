// A list whose rows have numbered nodes, each of which shows one entry as a cell.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "runtime/ListView.h"

inline constexpr size_t ITEM_COUNT_PER_LINE = 5;

constexpr size_t lineCountFor(size_t entries, size_t columns = ITEM_COUNT_PER_LINE) {
  return (entries + columns - 1) / columns;
}

// A node takes its cell in place of whatever it holds. The defaults are those of a grid of goods.
struct CellGrid {
  std::string_view rowLayout = "GeneralDecisionPopUp3Item";
  // The nodes are numbered from 1.
  std::string_view slotStem = "mPositionNode";
  int digits = 1;
  std::string_view cellLayout = "GoodsItem";
  size_t columns = ITEM_COUNT_PER_LINE;
  ListOptions list = {};
};

// Shows `count` cells in reading order. They are recycled, so `bind` sets all that can differ, handlers included.
// The nodes after the last cell are emptied and hidden.
void showCellGrid(ListView& list, size_t count, std::function<void(View& cell, size_t index)> bind,
                  const CellGrid& grid);
