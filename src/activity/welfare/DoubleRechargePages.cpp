// Products that pay a multiple of their diamonds for a while: the offer, and the list to choose from.
#include "activity/ActivityBasePage.h"
#include "activity/ActivityRecords.h"
#include "activity/welfare/Goods.h"
#include "activity/welfare/WelfarePages.h"
#include "dialogs/DecisionPage.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Const_pb.h"
#include "protobuf/Recharge.pb.h"

namespace {

using Offer = Activity_pb::ActivityRechargeItem;

// An offer of this type is bought only after a confirmation; the others go straight to payment.
constexpr int kAsksFirst = 3;

struct DoubleRechargeRecord {
  std::vector<Offer> items;
  int64_t activityType = 1;
};

// The goods id is copied into the action, because the player may answer the confirmation after the
// offer reference has ceased to be valid.
void buy(Game& game, const Offer& offer) {
  const auto pay = [&game, goodsId = offer.goodsid()] { buyActivityGoods(game, goodsId); };
  if (offer.type() != kAsksFirst) return pay();
  PageManager::showConfirm(game, common::getLanguageString(game, "@LargeRechargeAgain_Title"),
                           common::getLanguageString(game, "@LargeRechargeAgain_Msg"), onYes(pay));
}

// Shows the offers handed over by setList, and replaces them when a new reply arrives while it is
// open.
class LargeRechargeRebateList final : public Page {
 public:
  explicit LargeRechargeRebateList(Game& game)
      : Page(game, "LargeRechargeRebateList", {.layoutFile = "Act_TimedDoubleItem"}) {
    on("onClose", &LargeRechargeRebateList::close);
    on(ZQ_pb::RECHARGE_DOUBLE_S, [this](const Activity_pb::ZQDoubleRechargeRet& info) {
      if (info.lefttimes() <= 0) close();
      setList(copyOf(info.items()), info.activitytype());
      showOffers();
    });
  }

  // Must be called before the page is pushed: onEnter draws from these two fields, and onExit
  // empties the offers again.
  void setList(std::vector<Offer> offers, int64_t rebateType) {
    offers_ = std::move(offers);
    rebateType_ = rebateType;
  }

 private:
  void onEnter() override {
    // The type picks the title text: type 2 reads the key ending in _2. It is set on entry only,
    // not when a reply brings another type.
    setText("mRechargeExplainNode", text(numbered("@LargeRechargeRebateTitle_", rebateType_)));
    showOffers();
  }

  void onExit() override { offers_.clear(); }

  void showOffers() {
    list("mContent").show("Act_TimedDoubleContent", offers_, [this](Row& row, const Offer& offer) {
      // The product may not be found, and then the row stays but its price text is blank.
      const RechargeItem* product = findActivityGoods(game(), offer.goodsid());
      row.setText("mRechargeNum", product ? text("@LargeRechargeRebateItem", product->productPrice) : "");
      // The offer is copied into the handler, since offers_ can be replaced or cleared while the
      // row exists.
      row.on("onRecharge", [this, offer] { buy(game(), offer); });
    });
  }

  std::vector<Offer> offers_;
  int64_t rebateType_ = 2;
};

void LargeRechargeRebateList_setList(Game& game, std::vector<Offer> offers, int64_t rebateType) {
  game.use<LargeRechargeRebateList>().setList(std::move(offers), rebateType);
}

// Offers come from one reply and product prices from another, so the page redraws on both. Until
// the two have arrived, the explanation is blank and the button does nothing.
class LargeRechargeRebate final : public ActivityBasePage {
 public:
  explicit LargeRechargeRebate(Game& game)
      : ActivityBasePage(game, "LargeRechargeRebate",
                         {.id = Const_pb::DOUBLE_RECHARGE,
                          .layoutFile = "Act_TimedDouble",
                          .countdown = ActivityCountdown{.timerLabel = "mSurplusTime"}}) {
    on("onRecharge", &LargeRechargeRebate::chooseOffer);
    on(ZQ_pb::RECHARGE_DOUBLE_S, &LargeRechargeRebate::takeInfo);
    on(ZQ_pb::FETCH_SHOP_LIST_S, &LargeRechargeRebate::refreshPage);
    hearRecharges();
  }

 private:
  void onEnter() override {
    setText("mActivitiesExplain", text("@LargeRechargeRebateExplain"));
    getPageInfo();
  }

  void getPageInfo() override { send(ZQ_pb::RECHARGE_DOUBLE_C); }

  void takeInfo(const Activity_pb::ZQDoubleRechargeRet& info) {
    record_ = {copyOf(info.items()), info.activitytype()};
    setRemainTime(info.lefttimes());
    // Asked for here, not at each redraw: an empty list would be asked for again without end.
    if (g_RechargeItemList(game()).empty()) GameUtil::getRechargeList(game());
    refreshPage();
  }

  void refreshPage() override {
    // The text describes a single product, so with several offers, or none, it is left blank.
    setText("mRechargeExplain", record_.items.size() == 1 ? explain(record_.items[0]) : "");
  }

  std::string explain(const Offer& offer) const {
    const RechargeItem* product = findActivityGoods(game(), offer.goodsid());
    // The total is the product's gold times the offer's ratio: 100 gold at a ratio of 2 is shown
    // as 200.
    return product ? text("@LargeRechargeRebateTip", product->productPrice, product->gold * offer.ratio()) : "";
  }

  void chooseOffer() {
    // Without the product list or any offer there is nothing to buy yet, so the tap is ignored.
    if (g_RechargeItemList(game()).empty() || record_.items.empty()) return;
    // A single offer skips the list. With more, the list page is given its offers first and then
    // pushed.
    if (record_.items.size() == 1) return buy(game(), record_.items[0]);
    LargeRechargeRebateList_setList(game(), record_.items, record_.activityType);
    PageManager::pushPage(game(), "LargeRechargeRebateList");
  }

  DoubleRechargeRecord& record_ = activityRecord<DoubleRechargeRecord>(game());
};

}  // namespace

// The second name is the one chooseOffer pushes, so the two must stay equal.
void addDoubleRechargePages(PageCatalogue& pages) {
  pages.add<LargeRechargeRebate>("LargeRechargeRebate");
  pages.add<LargeRechargeRebateList>("LargeRechargeRebateList");
}
