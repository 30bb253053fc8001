// A list of goods that were won, or can be: fill `game.use<GoodsViewPage>()`, then push "GoodsShowListPage".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PageCatalogue;
class View;
struct ResInfoScript;

struct GoodsViewEntry {
  // An entry without an id.
  static GoodsViewEntry of(const ResInfoScript& resource);

  // Without it the row opens no detail.
  std::optional<int> id;
  int type = 0;
  std::string name;
  std::string icon;
  std::int64_t count = 0;
  int quality = 0;
  std::string typeName;
  std::string describe;
};

struct GoodsViewPage {
  // Language keys.
  std::string mTitle = "@PackPreviewTitleView";
  std::string mMsgContent = "@PackPreviewMsgView";
  std::vector<GoodsViewEntry> mViewGoodsListInfo;
};

// Fills the layout "PackPreivew".
void drawGoodsView(View& popup, const GoodsViewPage& goods);

void addGoodsShowListPage(PageCatalogue& pages);
