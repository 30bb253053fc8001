/*
 * Draws the goods list that other code leaves in the shared GoodsViewPage record. On entering, the
 * page sets its share nodes by the client's channel and then calls drawGoodsView, which writes the
 * two texts and has drawGoods fill one row per entry. The record is read at that moment, so a
 * later change to it does not show by itself.
 */
#include "reward/GoodsViewPage.h"

#include "config/ResManagerForScript.h"
#include "config/TableLoader.h"
#include "host/services/CallLog.h"
#include "host/services/GameMaths.h"
#include "host/services/Platform.h"
#include "reward/ResourcePages.h"
#include "runtime/Page.h"
#include "ui/NodeHelper.h"

namespace {

constexpr int kDescriptionWidth = 19;

// What a store that the game is installed from allows.
struct PlatformRole {
  std::string name;
  int shareSwitch = 0;
};

// Gives null for a channel that the table does not list, which callers must check.
const PlatformRole* getPlatformRoleByName(Game& game, const std::string& channel) {
  // Cells are read in the order given here, so it has to match the columns of "PlatformRole.txt".
  const auto read = [](Cells& cells, PlatformRole& row) { cells.read(row.name, row.shareSwitch); };
  return ConfigManager::getConfig<PlatformRole, std::string>(game, "PlatformRole.txt", read).find(channel);
}

void drawGoods(Row& row, const GoodsViewEntry& goods) {
  row.setImage("mPropPic", goods.icon);
  row.setText({{"mPropName", goods.name},
               {"mNumber", goods.count},
               {"mPropTag", goods.typeName},
               {"mPropExplain", GameMaths::stringAutoReturnForScript(goods.describe, kDescriptionWidth)}});
  // The quality colours both the frame and the name, so the two calls must get the same value.
  NodeHelper::setQualityFrames(row, {{"mFrameBack", goods.quality}});
  NodeHelper::setQualityBMFontLabels(row, {{"mPropName", goods.quality}});
  // The handler copies type and id instead of keeping the entry, because the next fill of the
  // shared list destroys the entries. The missing id is checked on the tap, so such a row is still
  // drawn in full.
  row.on("onFrameButton", [&game = row.game(), type = goods.type, id = goods.id] {
    if (id) PageManager::showResInfo(game, type, *id);
  });
}

class GoodsShowListPage final : public Page {
 public:
  explicit GoodsShowListPage(Game& game) : Page(game, "GoodsShowListPage", {.layoutFile = "PackPreivew"}) {
    on("onConfirm", &GoodsShowListPage::close);
    on("onClose", &GoodsShowListPage::close);
    on("onShareBtn", [&game] { game.host().calls().record("Pop_Box"); });
  }

 private:
  void onEnter() override {
    // One of the two nodes shows and the other hides, according to the switch. For an unlisted
    // channel neither is touched and the layout decides.
    if (const auto* channel = getPlatformRoleByName(game(), game().host().platform().getClientChannel())) {
      setVisible({{"mShareNode", channel->shareSwitch != 0}, {"mNoShareNode", channel->shareSwitch == 0}});
    }
    drawGoodsView(*this, game().use<GoodsViewPage>());
  }
};

}  // namespace

// The id stays unset on purpose of the caller: showGoodsList adds it afterwards when the rows
// should open a detail.
GoodsViewEntry GoodsViewEntry::of(const ResInfoScript& resource) {
  return {.type = resource.itemType,
          .name = resource.name,
          .icon = resource.icon,
          .count = resource.count,
          .quality = resource.quality,
          .typeName = resource.typeName,
          .describe = resource.describe};
}

// Title and message are language keys and are translated here, so the record must not hold
// finished text. It takes any popup that has these nodes.
void drawGoodsView(View& popup, const GoodsViewPage& goods) {
  popup.setText({{"mTitle", popup.text(goods.mTitle)}, {"mPackPageMsg", popup.text(goods.mMsgContent)}});
  popup.list("mContent").show("PackPreviewContent", goods.mViewGoodsListInfo, drawGoods);
}

void addGoodsShowListPage(PageCatalogue& pages) { pages.add<GoodsShowListPage>("GoodsShowListPage"); }
