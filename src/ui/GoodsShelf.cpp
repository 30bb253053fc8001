/*
 * Lays goods out in rows of three inside a scroll view. Both public functions wrap the caller's
 * `bind` in a `place` function and hand it to `showPlaces`, which works out the number of rows and
 * gives the list a function that draws one row. That function turns row and slot into a good's
 * index.
 */
#include "ui/GoodsShelf.h"

#include <algorithm>

#include "runtime/ListView.h"
#include "ui/NodeHelper.h"

namespace {

constexpr size_t kGoodsPerRow = 3;

// `place` embeds the cell of the good at `index` in the row's emptied node `holder`.
void showPlaces(View& view, const GoodsShelf& shelf, size_t count,
                std::function<void(Row& row, const std::string& holder, size_t index)> place, size_t leastRows = 0) {
  auto drawRow = [count, place = std::move(place)](Row& row) {
    for (size_t slot = 0; slot < kGoodsPerRow; ++slot) {
      const std::string holder = numbered("mPosition", static_cast<int>(slot) + 1);
      // Comes before the check of the index, so that a place past the last good is emptied too.
      // With 7 goods, row 2 shows index 6 and leaves the places of 7 and 8 bare.
      row.removeEmbedded(holder);
      if (const size_t index = row.index() * kGoodsPerRow + slot; index < count) place(row, holder, index);
    }
  };
  // Rounds up, so 7 goods give (7 + 2) / 3 = 3 rows; no goods give `leastRows`.
  const size_t rows = std::max((count + kGoodsPerRow - 1) / kGoodsPerRow, leastRows);
  view.list(shelf.scrollView).showRows(shelf.rowLayout, rows, std::move(drawRow));
}

}  // namespace

void showGoodsShelf(View& view, const GoodsShelf& shelf, std::vector<std::optional<Reward>> goods,
                    GoodsShelfBind bind) {
  // Read before `goods` moves into the lambda, which owns its data because the list receives it as
  // a row drawer.
  const size_t count = goods.size();
  auto place = [cellLayout = shelf.cellLayout, goods = std::move(goods), bind = std::move(bind)](
                   Row& row, const std::string& holder, size_t index) {
    if (!goods[index]) return;
    const auto resource = ResManagerForScript::getResInfoByTypeAndId(row.game(), *goods[index]);
    if (resource) bind(row.embed(holder, cellLayout), index, *resource);
  };
  showPlaces(view, shelf, count, std::move(place));
}

void showGoodsShelfCells(View& view, const GoodsShelf& shelf, size_t count, std::function<void(View&, size_t)> bind) {
  auto place = [cellLayout = shelf.cellLayout, bind = std::move(bind)](
                   Row& row, const std::string& holder, size_t index) { bind(row.embed(holder, cellLayout), index); };
  showPlaces(view, shelf, count, std::move(place), 1);
}

void fillGoodsShelfCell(View& cell, const ResInfoScript& resource, int64_t number, int64_t price) {
  cell.setText({{"mNumber", number}, {"mCommodityName", resource.name}, {"mContributionNum", price}});
  cell.setImage("mPic", resource.icon);
  NodeHelper::setMenuItemQuality(cell, "mHand", resource.quality);
}
