/*
 * Registers the recharge pages and defines the success popup, which listens for no button: it
 * closes itself when its "Default Timeline" animation ends.
 */
#include "recharge/RechargePages.h"

#include "runtime/Page.h"

namespace {

class RechargeSucceedPopUpPage final : public Page {
 public:
  explicit RechargeSucceedPopUpPage(Game& game) : Page(game, "RechargeSucceedPopUpPage", {.layoutFile = "A_Recharge"}) {
    onAnimationDone("Default Timeline", &RechargeSucceedPopUpPage::close);
  }
};

}  // namespace

void addRechargePages(PageCatalogue& pages) {
  addRechargePage(pages);
  addLargeRecharge(pages);
  pages.add<RechargeSucceedPopUpPage>("RechargeSucceedPopUpPage");
}
