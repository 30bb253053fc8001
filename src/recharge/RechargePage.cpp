// The recharge popup: the way to the next VIP level, above either the products or the privileges of a level.
#include "config/GameConfig.h"
#include "config/RoleTables.h"
#include "config/Templates.h"
#include "host/Log.h"
#include "item/ItemCell.h"
#include "player/UserInfo.h"
#include "protobuf/Recharge.pb.h"
#include "recharge/Purchase.h"
#include "recharge/RechargePages.h"
#include "recharge/VipPrivileges.h"
#include "runtime/Page.h"

namespace {

constexpr const char* kPageName = "RechargePage";
constexpr size_t ONE_LINE_COUNT = 3;
// The lowest price that leaves the grid: a product at 959 stays on this page, one at 960 goes to
// the list for "LargeRecharge".
constexpr int kLargePrice = 960;
constexpr int kLargeRechargeVip = 7;
constexpr int kHighestVip = 15;
constexpr int kNextLevelTemplate = 83;

constexpr CellGrid kProductGrid{
    .rowLayout = "RechargeContentItem", .cellLayout = "RechargeContent", .columns = ONE_LINE_COUNT};

enum class PageType { recharge, vip };

// Keeps the ratio beside the product, since productOf does not copy it from the shop item and the
// badge needs it.
struct Offer {
  RechargeItem product;
  // What a first purchase is multiplied by.
  int64_t ratio = 0;
};

class RechargePage final : public Page {
 public:
  explicit RechargePage(Game& game) : Page(game, kPageName, {.layoutFile = "RechargePopUp"}) {
    on("onClose", &RechargePage::onClose);
    on("onVipPrivilege", &RechargePage::showVipPrivilege);
    // Both buttons may ask for a level out of range, because turnToLevel ignores it and keeps the
    // level shown.
    on("onNext", [this] { turnToLevel(vipTag_ + 1); });
    on("onPrevious", [this] { turnToLevel(vipTag_ - 1); });
    on("onLargeRecharge", &RechargePage::onLargeRecharge);
    on(ZQ_pb::FETCH_SHOP_LIST_S, &RechargePage::onGetShopList);
    onRefresh(&RechargePage::refreshCurPage);
  }

  // Before the page is entered the type is only stored, and onEnter draws it later. On an open
  // page the view changes at once.
  void setPageType(PageType type) {
    currentPageType_ = type;
    if (isEntered()) drawView();
  }

 private:
  // The user data is synced first because both the view and the header read it. The product grid
  // is not drawn here: it waits for a shop list to reach onGetShopList.
  void onEnter() override {
    user_.sync();
    refreshCurPage();
    GameUtil::getRechargeList(game());
  }

  // The page goes back to the products, so that a visit to the privileges does not decide what the
  // next opening shows.
  void onExit() override {
    largeRechargeListInfo_.clear();
    currentPageType_ = PageType::recharge;
  }

  void onClose() {
    PageManager::refreshPage(game(), "TogetherCompetingRedPage");
    close();
  }

  void refreshCurPage() {
    drawView();
    drawVipHeader();
  }

  void showVipPrivilege() { setPageType(currentPageType_ == PageType::vip ? PageType::recharge : PageType::vip); }

  void drawView() {
    const bool privileges = currentPageType_ == PageType::vip;
    setVisible({{"mPrivilegeNode", privileges}, {"mContentNode", !privileges}});
    // The title names the view that is open, while the button names the other one, which a tap on
    // it would bring.
    setText({{"mVipPrivilege", text(privileges ? "@RechargeTitle" : "@VipPrivilege")},
             {"mTitle", text(privileges ? "@VipTitle" : "@RechargeTitle")}});
    // Every redraw of the privileges starts again at the player's own level, so a refresh drops
    // the level that was paged to. The clamp keeps a level above 15 at 15, which turnToLevel would
    // otherwise refuse.
    if (privileges) turnToLevel(std::clamp(user_.vipLevel(), 0, kHighestVip));
  }

  void drawVipHeader() {
    const int level = user_.vipLevel();
    const bool isHighest = level >= kHighestVip;
    setImage("mNowVip", GameConfig::VipLevelPic(level));
    setVisible({{"mTargetVip", !isHighest}, {"mLargeRechargeNode", level >= kLargeRechargeVip}});
    // The highest level has no next row to measure against, so the bar is full and the rest of the
    // header is skipped.
    if (isHighest) {
      setRichText("mRechargePrompt", text("@MostVip"));
      setProgress("mVipExp", 1);
      return;
    }

    // Either row may be missing from the table. Without the next one the prompt is empty and the
    // bar stands at 0; without the reached one only the bar is affected.
    const auto& levels = ConfigManager::getVipCfg(game());
    const VipRow* reached = levels.lookup(level);
    const VipRow* next = levels.lookup(level + 1);
    // The total is counted from the first purchase on, as the thresholds are. With thresholds of
    // 100 and 500 and a total of 300, the prompt tells of 200 still to go and the bar gets 200 of
    // 400, which is half.
    const int64_t total = user_.recharge();
    setRichText("mRechargePrompt",
                next ? common::fillHtmlStr(game(), kNextLevelTemplate, next->buyDiamon - total, level + 1) : "");
    setImage("mTargetVip", GameConfig::VipLevelPic(level + 1));
    setProgress("mVipExp",
                reached && next ? common::ratio(total - reached->buyDiamon, next->buyDiamon - reached->buyDiamon) : 0);
  }

  void turnToLevel(int level) {
    if (level < 0 || level > kHighestVip) return;
    vipTag_ = level;
    const VipRow* vip = ConfigManager::getVipCfg(game()).lookup(level);
    int number = 0;
    // A level without a row yields nine empty lines rather than none, so the text of the level
    // shown before is wiped.
    for (const std::string& line : vip ? vipPrivilegeLines(game(), *vip) : VipPrivilegeLines{}) {
      // The number rises even when the layout lacks the label, so each later line still lands in
      // the label of its own number.
      if (const std::string label = numbered("mPrivilegeTex", ++number); has(label)) setRichText(label, line);
    }
    setText("mPrivilegeTitle", text("@PrivilegeTitle", level));
  }

  // Splits the reply by price: the cheaper products are drawn in the grid right away, the dearer
  // ones are kept until onLargeRecharge hands them over. Both lists keep the order of the reply.
  void onGetShopList(const Recharge_pb::ZQShopListSync& reply) {
    logInfo("Recharge ShopItemNum :{}", reply.shopitems_size());
    std::vector<Offer> rechargeListInfo;
    largeRechargeListInfo_.clear();
    for (const auto& item : reply.shopitems()) {
      const RechargeItem product = RechargePurchase::productOf(item);
      if (product.productPrice < kLargePrice) {
        rechargeListInfo.push_back({product, item.ratio()});
      } else {
        largeRechargeListInfo_.push_back(product);
      }
    }
    // Read before the move below, which takes the offers out of this list.
    const size_t count = rechargeListInfo.size();
    // The callback owns the offers, so that it can draw a cell without relying on a local of this
    // method. Places count from 1, so index 0 is drawn as place 1.
    auto drawCell = [this, offers = std::move(rechargeListInfo)](View& cell, size_t index) {
      drawOffer(cell, offers[index], static_cast<int>(index) + 1);
    };
    ItemCell::showGrid(list("mContent"), count, std::move(drawCell), kProductGrid);
  }

  // The place matters only for diamonds, whose frame depends on it. Anything else gets the frame
  // of quality 1, and a product that is neither diamonds nor a month card has no picture.
  void drawOffer(View& cell, const Offer& offer, int place) {
    RechargeItem product = offer.product;
    const bool isDiamonds = product.productType == RechargeItem::kDiamonds;
    const bool isCard = product.productType == RechargeItem::kMonthCard;
    const std::string badge = isDiamonds ? ratioBadge(offer.ratio) : "";
    const char* picture = isDiamonds ? GameConfig::Image::Diamond : isCard ? GameConfig::Image::MonthCard : "";
    cell.setText({{"mmItemRMB", RechargePurchase::priceText(game(), product)},
                  {"mItemGold", isCard ? Text(text("@MonthCard")) : Text(product.gold)}});
    cell.setImage({{"mItemPic", picture},
                   {"mItemFrame", isDiamonds ? GameConfig::RechargeItemFrame(place) : GameConfig::QualityImage(1)},
                   {"mItemLabel", badge}});
    // An empty badge means that there is no ratio to advertise, so the label is hidden and not
    // left with an empty picture.
    cell.setVisible("mItemLabel", !badge.empty());

    // The name must change before the handler copies the product, because that copy is what goes
    // to the purchase.
    if (!isDiamonds) product.productName = text("@MonthCard");
    cell.on("onItemFrame", [this, product] { RechargePurchase::start(game(), product); });
  }

  // Only the ratios 2 and 3 have a picture in the settings. Any other, such as 0 or 1, gives an
  // empty name, by which drawOffer hides the label.
  std::string ratioBadge(int64_t ratio) const {
    if (ratio == 3) return common::getSettingVar(game(), "threeRatioRecharge");
    return ratio == 2 ? common::getSettingVar(game(), "twoRatioRecharge") : "";
  }

  // The popup gets its own copy and must have it before the push, as it draws its prices on
  // entering. Until a shop list has arrived the copy is empty.
  void onLargeRecharge() {
    Set_LargeRechargeList(game(), largeRechargeListInfo_);
    PageManager::pushPage(game(), "LargeRecharge");
  }

  UserInfo& user_ = game().use<UserInfo>();
  PageType currentPageType_ = PageType::recharge;
  // The level whose privileges show.
  int vipTag_ = 0;
  // Refilled by each shop list and emptied on leaving the page.
  std::vector<RechargeItem> largeRechargeListInfo_;
};

}  // namespace

// The type is set before the push, so that onEnter draws the wanted view straight away.
void RechargePage_showPage(Game& game, bool isRecharge) {
  game.use<RechargePage>().setPageType(isRecharge ? PageType::recharge : PageType::vip);
  PageManager::pushPage(game, kPageName);
}

void addRechargePage(PageCatalogue& pages) { pages.add<RechargePage>(kPageName); }
