// The three dearest products, which the recharge popup offers to high VIP levels.
#include "recharge/Purchase.h"
#include "recharge/RechargePages.h"
#include "runtime/Page.h"

namespace {

constexpr int kButtons = 3;

class LargeRecharge final : public Page {
 public:
  // A numbered control hands its number to onRechanrge, which passes it through the same productOf
  // that onEnter used for the price.
  explicit LargeRecharge(Game& game) : Page(game, "LargeRecharge", {.layoutFile = "LargeRechargePopUp"}) {
    onNumbered("onMoney", &LargeRecharge::onRechanrge);
    on("onClose", &LargeRecharge::close);
  }

  // Set before the page is pushed, since the prices are drawn only on entering while a tap reads
  // the list afresh.
  std::vector<RechargeItem> largeRechargeList;

 private:
  void onEnter() override {
    for (int button = 1; button <= kButtons; ++button) {
      if (const RechargeItem* product = productOf(button)) {
        setText(numbered("mMoney", button), RechargePurchase::priceText(game(), *product));
      }
    }
  }

  // Buttons count from 1 and the list from 0, so button 1 gives element 0. With two products
  // button 3 gives null, gets no price and starts no purchase. The pointer goes into the list and
  // is good only until the list is replaced.
  const RechargeItem* productOf(int button) const {
    return button >= 1 && button <= std::ssize(largeRechargeList) ? &largeRechargeList[button - 1] : nullptr;
  }

  void onRechanrge(int button) {
    if (const RechargeItem* product = productOf(button)) RechargePurchase::start(game(), *product);
  }
};

}  // namespace

void Set_LargeRechargeList(Game& game, std::vector<RechargeItem> products) {
  game.use<LargeRecharge>().largeRechargeList = std::move(products);
}

void addLargeRecharge(PageCatalogue& pages) { pages.add<LargeRecharge>("LargeRecharge"); }
