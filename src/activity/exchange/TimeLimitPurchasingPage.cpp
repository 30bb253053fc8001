// The flash sale. Its limits are all the server's: the page shows them and tests none.
#include "activity/ActivityBasePage.h"
#include "activity/ActivityRecords.h"
#include "activity/exchange/ExchangePages.h"
#include "config/ActivityTables.h"
#include "config/GameConfig.h"
#include "item/ItemManager.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Const_pb.h"
#include "reward/ResourcePages.h"
#include "ui/RewardSlots.h"

namespace {

// Compared with the server's leftbuytimes: -1 hides the surplus node, while another count shows
// it, 0 included.
constexpr int64_t kUnlimitedStock = -1;
// The buyType values that come with a count of purchases. drawTerms also puts the number after
// "@BuyStr", so a further limited type needs its own text too.
constexpr int kDailyLimit = 1;
constexpr int kTotalLimit = 2;

struct FlashSaleRecord {
  // Where the list stood at the latest buy.
  std::optional<Point> curOffset;
};

// Each reply redraws the whole list straight from the message. The only thing the page keeps for
// itself between replies is the list's offset.
class TimeLimitPurchasingPage final : public ActivityBasePage {
 public:
  explicit TimeLimitPurchasingPage(Game& game)
      : ActivityBasePage(game, "TimeLimitPurchasingPage",
                         {.id = Const_pb::TIME_LIMIT_PURCHASE,
                          .layoutFile = "Act_TimeLimitPurchasePage",
                          .helpKey = GameConfig::HelpKey::HELP_TIMELIMITPURCHASE,
                          .countdown = ActivityCountdown{.timerName = "Activity_TimeLimit_26",
                                                         .endKey = "00:00:00",
                                                         .endedAtFirst = EndedAtFirst::always,
                                                         .followsTimer = true}}) {
    on(ZQ_pb::TIME_LIMIT_PURCHASE_INFO_S, &TimeLimitPurchasingPage::showOffers);
  }

 private:
  void getPageInfo() override { send(ZQ_pb::TIME_LIMIT_PURCHASE_INFO_C); }

  void showOffers(const Activity_pb::TimeLimitPurchase& sale) {
    setRemainTime(sale.lefttime());
    list("mContent")
        .show("Act_TimeLimitPurchaseContent", copyOf(sale.timelimititems()),
              std::bind_front(&TimeLimitPurchasingPage::drawOffer, this));
    // Has to follow show, which fills the list anew. Before the first buy there is no offset, and
    // the list stays where show leaves it.
    if (record_.curOffset) list("mContent").setOffset(*record_.curOffset);
  }

  // Joins the server's item with its row in the table. An id that the table lacks gives no offer
  // and so no goods either: the name and the terms are hidden and the picture is not filled.
  void drawOffer(Row& row, const Activity_pb::TimeLimitItem& item) {
    const auto* offer = ConfigManager::getTimeLimitPurcgaseItem(game()).lookup(static_cast<int>(item.id()));
    const auto goods = offer ? ConfigManager::getFirstRewardById(game(), offer->goodsId) : std::nullopt;
    row.setVisible({{"mItemName", goods.has_value()},
                    {"mTerms", offer != nullptr},
                    {"mAllSurplus", item.leftbuytimes() != kUnlimitedStock}});
    row.setText("mRemainingQuantity", item.leftbuytimes());
    row.on("onBuyBtn", [this, id = item.id()] { buy(id); });
    row.on("onFeet", [this, &row, goods] {
      if (goods) describe(row, *goods);
    });
    if (goods) NodeHelper::fillResource(row, *goods, {.frameNode = "mFeet01", .nameNode = "mNameLabel"});
    if (offer) drawTerms(row, *offer, item.buytimes());
  }

  // With buyType 2, one purchase made and a maxBuyTimes of 3, the label is the "@BuyStr" text for
  // 2, filled with 1 and 3. A buyType other than the two limited ones leaves it empty.
  void drawTerms(Row& row, const TimeLimitPurchaseRow& offer, int64_t buyTimes) {
    const bool isLimited = offer.buyType == kDailyLimit || offer.buyType == kTotalLimit;
    row.setText(
        {{"mActCanBuyLabel", isLimited ? text(numbered("@BuyStr", offer.buyType), buyTimes, offer.maxBuyTimes) : ""},
         {"mOriginalPrice", text("@OriginalPrice", offer.originalPrice)},
         {"mSpecialOffer", text("@SalePrice", offer.salePrice)},
         {"mCanBuyVip", text("@PurchasingVipLimit", offer.vipLimit)}});
  }

  // A gift opens the page of its contents; other goods get a tip at the row's frame.
  void describe(Row& row, const Reward& goods) {
    if (ItemManager::getTypeById(game(), goods.itemId) == Const_pb::GIFT) {
      return PageManager::showGiftPackage(game(), goods.itemId);
    }
    GameUtil::showTip(row, "mFeet01", goods, GameUtil::offerTip(game(), goods));
  }

  void buy(int64_t id) {
    Activity_pb::ZQTimeLimitBuy request;
    request.set_cfgid(id);
    send(ZQ_pb::TIME_LIMIT_BUY_C, request, Wait::no);
    // Noted at the tap, because the next info reply rebuilds the list and showOffers then returns
    // the player to this offer.
    record_.curOffset = list("mContent").offset();
  }

  FlashSaleRecord& record_ = activityRecord<FlashSaleRecord>(game());
};

}  // namespace

void addTimeLimitPurchasingPage(PageCatalogue& pages) { pages.add<TimeLimitPurchasingPage>("TimeLimitPurchasingPage"); }
