// The shop in which a member spends contribution. Stock and balance are the server's to check.
#include <utility>

#include "dialogs/DecisionPage.h"
#include "guild/GuildPages.h"
#include "guild/GuildPopup.h"
#include "runtime/Narrow.h"
#include "ui/GoodsShelf.h"
#include "ui/ItemTip.h"
#include "ui/NodeHelper.h"

using namespace Alliance_pb;

namespace {

// Gives no resource if the type or id does not fit an int, as with 2147483648 where int has 32
// bits, so a cut-off number cannot name a different item.
std::optional<Reward> resourceOf(const AllianceShopItem& offer) {
  const auto type = asInt(offer.type());
  const auto itemId = asInt(offer.id());
  if (!type || !itemId) return std::nullopt;
  return Reward{*type, *itemId, 1};
}

class GuildShopPage final : public GuildPopup {
 public:
  explicit GuildShopPage(Game& game) : GuildPopup(game, "GuildShopPage", "GuildShopPopUp") {
    // The base constructor has bound this event to close. Here the button asks about a paid
    // refresh instead, and onClose still closes the popup.
    on("onCancel", &GuildShopPage::askToRefresh);
    on(ZQ_pb::ALLIANCE_ENTER_S, &GuildShopPage::draw);
    on(ZQ_pb::ALLIANCE_SHOP_S, [this](const ZQAllianceShopS& reply) {
      manager_.setShopList(reply);
      // Both values are stored before draw, which shows the score. The cost waits there for
      // askToRefresh.
      data_.luckyScore = reply.luckyscore();
      data_.refreshCost = reply.refreshcost();
      draw();
    });
  }

 private:
  void onEnter() override {
    draw();
    manager_.getShopList();
  }

  void draw() {
    setText({{"mYourContribution", data_.me().contribution()}, {"mLuckyShopNum", Text(data_.luckyScore).str() + "%"}});
    std::vector<std::optional<Reward>> goods;
    // An offer without a resource still adds an empty entry, so positions in goods and shopList
    // stay equal. The callback below depends on this when it looks up an offer by index, and it
    // holds its own copy because a later reply may replace the list.
    for (const AllianceShopItem& offer : data_.shopList) goods.push_back(resourceOf(offer));
    showGoodsShelf(*this, {.rowLayout = "GuildShopContentItem", .cellLayout = "GuildShopContent"}, std::move(goods),
                   [this, offers = data_.shopList](View& cell, size_t index, const ResInfoScript& resource) {
                     drawOffer(cell, offers.at(index), resource);
                   });
  }

  void drawOffer(View& cell, const AllianceShopItem& offer, const ResInfoScript& resource) {
    fillGoodsShelfCell(cell, resource, offer.remtime(), offer.contribution());
    NodeHelper::setQualityBMFontLabels(cell, {{"mCommodityName", resource.quality}});
    cell.on("onbuy", [this, offer] { buy(offer); });
    // value() throws on an empty resource, so the shelf must call this only for goods that have
    // one.
    cell.on("onHand", [&cell, item = resourceOf(offer).value()] {
      GameUtil::showTip(cell, "mHand", item, GameUtil::offerTip(cell.game(), item));
    });
  }

  void buy(const AllianceShopItem& offer) {
    ZQAllianceShopBuyC request;
    // Type and id go back as the offer had them, not in the narrowed form used for drawing.
    request.set_type(offer.type());
    request.set_id(offer.id());
    send(ZQ_pb::ALLIANCE_SHOP_BUY_C, request, Wait::no);
  }

  void askToRefresh() {
    PageManager::showConfirm(game(), text("@GuildShopRefreshtitle"),
                             text("@GuildShopRefreshContent", data_.refreshCost),
                             onYes([this] { send(ZQ_pb::ALLIANCE_SHOP_REFRESH_C, Wait::no); }));
  }
};

}  // namespace

void addGuildShopPage(PageCatalogue& pages) { pages.add<GuildShopPage>("GuildShopPage"); }
