// A shop's goods, three to a row. In layouts a row is the template `goodsShelfRow`, and a cell may be `goodsShelfCell`.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ResManagerForScript.h"

class View;

struct GoodsShelf {
  std::string scrollView = "mContent";
  std::string rowLayout;
  std::string cellLayout;
};

// Dresses the cell of the good at `index` and gives it its handlers.
using GoodsShelfBind = std::function<void(View& cell, size_t index, const ResInfoScript& resource)>;

// A good that is absent, or that the catalogue lacks, leaves its own place empty.
void showGoodsShelf(View& view, const GoodsShelf& shelf, std::vector<std::optional<Reward>> goods, GoodsShelfBind bind);
// A cell for each of `count` goods, whatever the catalogue knows of them. Without any, one empty row stays.
void showGoodsShelfCells(View& view, const GoodsShelf& shelf, size_t count,
                         std::function<void(View& cell, size_t index)> bind);

// Fills a `goodsShelfCell`; `number` stands on the icon. Its events are "onbuy" and "onHand", the frame "mHand".
void fillGoodsShelfCell(View& cell, const ResInfoScript& resource, int64_t number, int64_t price);
