// The shop for the score won in team dungeons. Whether the player may buy a good is the server's to say.
#include "config/GameConfig.h"
#include "config/Table.h"
#include "dialogs/HelpPage.h"
#include "runtime/Page.h"
#include "stage/dungeon/MultiEliteDataManger.h"
#include "ui/GoodsShelf.h"
#include "ui/ItemTip.h"

namespace {

using namespace MultiElite_pb;

class MultiEliteScoreShopPage final : public Page {
 public:
  explicit MultiEliteScoreShopPage(Game& game)
      : Page(game, "MultiEliteScoreShopPage", {.layoutFile = "ManyPeopleMapShopPopUp"}) {
    on("onClose", &MultiEliteScoreShopPage::close);
    on("onDetermine", &MultiEliteScoreShopPage::close);
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_MULTISCORESHOP); });
    on("onSuitIllustrated", [&game] { PageManager::pushPage(game, "MultiEliteSuitShowPage"); });
    on(ZQ_pb::MULTIELITE_SHOP_INFO_S, [this](const ZQMultiEliteShopInfoRet& reply) {
      store_.setShopInfos(reply);
      refreshPage();
    });
    on(ZQ_pb::MULTIELITE_SHOP_BUY_S, [this](const ZQMultiEliteShopBuyRet& reply) {
      // The balance goes into the store as well as on the screen, so a later redraw from the store
      // does not bring back the old one. Goods and history score are left as they were.
      store_.shopInfos.set_myscore(reply.leftscore());
      setText("mExistingNum", reply.leftscore());
    });
  }

 private:
  // Information from an earlier visit is drawn at once, and the reply to the new request then
  // replaces it.
  void onEnter() override {
    if (store_.hasShopInfos()) refreshPage();
    send(ZQ_pb::MULTIELITE_SHOP_INFO_C);
  }

  void refreshPage() {
    const ZQMultiEliteShopInfoRet& shop = store_.getShopInfos();
    setText({{"mExistingNum", shop.myscore()}, {"mHistoryNum", shop.myhistoryscore()}});

    std::vector<std::optional<Reward>> items;
    // An unreadable good still takes a place, as an empty entry, so one index serves both lists.
    // If the second of three goods is bad, the third is number 2 in items and in goods.
    for (const MultiEliteGoodsItem& good : shop.goods()) items.push_back(itemOf(good));
    // Takes its own copies of both lists, so drawing a cell does not depend on the store's list
    // staying the same.
    const auto bind = [this, items, goods = copyOf(shop.goods())](View& cell, size_t index,
                                                                  const ResInfoScript& resource) {
      // value() throws on an empty entry, so this may only be called for an index that has an
      // item.
      const Reward item = items.at(index).value();
      fillGoodsShelfCell(cell, resource, item.count, goods.at(index).needscore());
      cell.on("onbuy", [this, index] { buy(static_cast<int>(index)); });
      cell.on("onHand", [&cell, item] { GameUtil::showTip(cell, "mHand", item); });
    };
    showGoodsShelf(*this, {.rowLayout = "ManyPeopleMapShopContentItem", .cellLayout = "ManyPeopleMapShopContent"},
                   items, bind);
  }

  // Catching the error here lets the loop in refreshPage go on to the remaining goods after one
  // bad entry.
  std::optional<Reward> itemOf(const MultiEliteGoodsItem& good) const {
    try {
      return ConfigManager::parseItemOnlyWithUnderline(good.item());
    } catch (const ConfigError&) {
      game().reportError("MultiElite shop items is wrong");
      return std::nullopt;
    }
  }

  void buy(int index) {
    const auto& goods = store_.getShopInfos().goods();
    // The store's list may have been replaced since the cell was drawn, so the index is checked
    // against the present one. With 5 goods, index 4 is the last that passes.
    if (index >= goods.size()) return notify("@GuildBuyItemEmpty");
    ZQMultiEliteShopBuy request;
    request.set_buyid(goods[index].id());
    send(ZQ_pb::MULTIELITE_SHOP_BUY_C, request);
  }

  MultiEliteDataManger& store_ = game().use<MultiEliteDataManger>();
};

}  // namespace

void addMultiEliteScoreShopPage(PageCatalogue& pages) { pages.add<MultiEliteScoreShopPage>("MultiEliteScoreShopPage"); }
