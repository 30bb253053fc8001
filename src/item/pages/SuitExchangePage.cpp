/*
 * Trades a held item for one of the choices in its pack, one column per profession. The item id is
 * stored before the push; entering marks the player's own profession and draws the counts and
 * choices. Tapping a frame moves the mark and the profession id that goes out with the next
 * exchange. Each ITEM_USE_S reply redraws the page, so the owned count follows.
 */
#include "item/pages/SuitExchangePage.h"

#include <algorithm>

#include "item/ItemManager.h"
#include "item/ItemOprHelper.h"
#include "item/UserItemManager.h"
#include "player/UserInfo.h"
#include "runtime/Page.h"
#include "ui/NodeHelper.h"

namespace {

using ItemOprHelper::kBatch;

constexpr const char* kPageName = "SuitExchangePage";
// Also the highest number in the layout's column names, which count from 1.
constexpr int kProfessionCount = 3;

class SuitExchangePage final : public Page {
 public:
  explicit SuitExchangePage(Game& game) : Page(game, kPageName, {.layoutFile = "SuitExchangePopUp"}) {
    on("onConfirmation", &SuitExchangePage::close);
    on("onExchange", [this] { exchange(1); });
    // Sends everything owned, up to one batch. Owning nothing gives 0, which exchange turns away
    // before any request.
    on("onAllExchange", [this] { exchange(std::min(owned(), kBatch)); });
    onNumbered("onFrame", &SuitExchangePage::onSelectItem);
    on(ZQ_pb::ITEM_USE_S, &SuitExchangePage::refreshPage);
  }

  void setItemId(int itemId) { thisItemId_ = itemId; }

 private:
  void onEnter() override {
    onSelectItem(game().use<UserInfo>().prof());
    refreshPage();
  }

  int owned() const { return game().use<UserItemManager>().getCountByItemId(thisItemId_); }

  void refreshPage() {
    setText(
        {{"mAllExchange", text(owned() > kBatch ? "@TenExchange" : "@AllExchange")},
         {"mConsumptionTex", ItemManager::getNameById(game(), thisItemId_) + "  1 " + text("@NowOwened", owned())}});

    // The choices stand under the professions in the order of the list. A column without one stays empty.
    const std::vector<PackEntry> choices = ItemManager::getSuitContainCfg(game(), thisItemId_);
    for (int profession = 1; profession <= kProfessionCount; ++profession) {
      // With two choices, columns 1 and 2 take entries 0 and 1, while column 3 gets item id 0.
      drawChoice(profession, profession <= std::ssize(choices) ? choices[profession - 1].reward.itemId : 0);
    }
  }

  void drawChoice(int profession, int itemId) {
    const auto name = [profession](std::string_view stem) { return numbered(stem, profession); };
    const ItemRow& item = ItemManager::getItemCfgById(game(), itemId);
    setText(
        {{name("mName"), item.name}, {name("mNum"), ""}, {name("mOccupationname"), text(name("@ProfessionName_"))}});
    setImage(name("mPic"), item.icon);
    NodeHelper::setMenuItemQuality(*this, name("mFrame"), item.quality);
  }

  void onSelectItem(int profId) {
    profId_ = profId;
    // Sets every column, not just the new one, so the previous mark disappears.
    for (int profession = 1; profession <= kProfessionCount; ++profession) {
      setVisible(numbered("mSelected", profession), profession == profId);
    }
  }

  void exchange(int count) {
    if (owned() == 0) return notify("@GodlyPieceNotEnough");
    ItemOprHelper::useItem(game(), thisItemId_, count, profId_);
  }

  int thisItemId_ = 0;
  int profId_ = 1;
};

}  // namespace

void SuitExchangePage_setItemId(Game& game, int itemId) { game.use<SuitExchangePage>().setItemId(itemId); }

void addSuitExchangePage(PageCatalogue& pages) { pages.add<SuitExchangePage>(kPageName); }
