#include "ui/GoodsShelf.h"

#include "runtime/ListView.h"
#include "ui/NodeHelper.h"

namespace {

constexpr size_t kGoodsPerRow = 3;

}  // namespace

void showGoodsShelf(View& view, const GoodsShelf& shelf, std::vector<std::optional<Reward>> goods,
                    GoodsShelfBind bind) {
  const size_t rows = (goods.size() + kGoodsPerRow - 1) / kGoodsPerRow;
  auto drawRow = [cellLayout = shelf.cellLayout, goods = std::move(goods), bind = std::move(bind)](Row& row) {
    for (size_t slot = 0; slot < kGoodsPerRow; ++slot) {
      const std::string holder = numbered("mPosition", static_cast<int>(slot) + 1);
      row.removeEmbedded(holder);
      const size_t index = row.index() * kGoodsPerRow + slot;
      if (index >= goods.size() || !goods[index]) continue;
      const auto resource = ResManagerForScript::getResInfoByTypeAndId(row.game(), *goods[index]);
      if (resource) bind(row.embed(holder, cellLayout), index, *resource);
    }
  };
  view.list(shelf.scrollView).showRows(shelf.rowLayout, rows, std::move(drawRow));
}

void fillGoodsShelfCell(View& cell, const ResInfoScript& resource, int64_t number, int64_t price) {
  cell.setText({{"mNumber", number}, {"mCommodityName", resource.name}, {"mContributionNum", price}});
  cell.setImage("mPic", resource.icon);
  NodeHelper::setMenuItemQuality(cell, "mHand", resource.quality);
}
