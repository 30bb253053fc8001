/*
 * Spends an item's upgrade cost to turn it into its successor, for gems and soul stones alike. An
 * upgrade is an ordinary use of the item through ItemOprHelper. The ITEM_USE_S reply names the
 * resulting item, which the page adopts before it redraws, so the next press works on the new
 * item.
 */
#include "item/pages/GemUpgradePage.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/GameConfig.h"
#include "dialogs/Dialogs.h"
#include "item/ItemManager.h"
#include "item/ItemOprHelper.h"
#include "item/UpgradeCost.h"
#include "item/UserItemManager.h"
#include "protobuf/Item.pb.h"
#include "protobuf/ItemOpr.pb.h"
#include "runtime/Page.h"
#include "ui/NodeHelper.h"

namespace {

constexpr const char* kPageName = "GemUpgradePage";

class GemUpgradePage final : public Page {
 public:
  explicit GemUpgradePage(Game& game) : Page(game, kPageName, {.layoutFile = "BackpackGemUpgradeUpPopUp"}) {
    on("onGemUpgradeUp", [this] { upgrade(1); });
    on("onAKeyToUpGrade", [this] { upgrade(ItemOprHelper::kBatch); });
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_GEM_UPGRADE); });
    on("onClose", &GemUpgradePage::close);
    on(ZQ_pb::ITEM_USE_S, &GemUpgradePage::showOutcome);
  }

  void setItem(int itemId, UpgradePageType pageType) {
    itemId_ = itemId;
    isGem_ = pageType == UpgradePageType::GemUpgrade;
  }

 private:
  void onEnter() override { draw(); }

  void upgrade(int attempts) {
    // 0 is the value before the first setItem, so there is nothing to upgrade yet.
    if (itemId_ != 0) ItemOprHelper::useItem(game(), itemId_, attempts);
  }

  void showOutcome(const ItemOpr_pb::ZQItemUseRet& reply) {
    using namespace GameConfig::ColorMap;
    // A target id of 0 means that the attempt failed. The old id is then kept, and the next press
    // tries the same item again.
    const bool succeeded = reply.targetitemid() != 0;
    if (succeeded) itemId_ = reply.targetitemid();
    if (isGem_) {
      common::popString(game(), text(succeeded ? "@UpgradeGemSuccess" : "@UpgradeGemFail"),
                        succeeded ? COLOR_GREEN : COLOR_YELLOW);
    }
    draw();
  }

  void draw() {
    const ItemRow& item = ItemManager::getItemCfgById(game(), itemId_);
    setText({{"mGemUpgradeUpName", item.name}, {"mNumber", ""}, {"mName", ""}, {"mGold", costLines()}});
    NodeHelper::setQualityBMFontLabels(*this, {{"mGemUpgradeUpName", item.quality}});
    setImage("mPic", item.icon);
    // A gem gets the default frame whatever its quality; its name above still takes the colour of
    // its own quality.
    NodeHelper::setMenuItemQuality(*this, "mHand", isGem_ ? GameConfig::Default::Quality : item.quality);

    setVisible("mExpNode", isGem_);
    if (isGem_) return drawLuck(item);
    setText({{"mTitle", text("@SoulStoneUpgradeTitle")},
             {"mGemUpgradeUpExplain", text("@SoulStoneUpgradeExplain")},
             {"mUpgradeLabel", text("@SoulStoneUpgradeBtnLabel")},
             {"mUpgradeCostLabel", text("@SoulStoneUpgradeCostLabel")}});
  }

  void drawLuck(const ItemRow& item) {
    // The lower bound of 1 keeps the ratio from dividing by 0 when the row has no maximum. With a
    // maximum of 50, an exp of 60 shows as 50/50; with a maximum of 0, the text is 0/1.
    const int most = std::max(item.levelUpCostMax, 1);
    const auto entry = game().use<UserItemManager>().getUserItemByItemId(itemId_);
    const int luck = entry ? std::clamp(entry->exp(), 0, most) : 0;
    setText("LuckyNum", fmt::format("{}/{}", luck, most));
    setProgress("mExp", common::ratio(luck, most));
  }

  // Puts each cost on its own line, with a break before all but the first, so an item without
  // costs yields an empty text.
  std::string costLines() const {
    std::string lines;
    for (const ItemUpgradeCost& cost : upgradeCostsOf(game(), itemId_)) {
      lines += (lines.empty() ? "" : "\n") + cost.name + cost.amounts(game());
    }
    return lines;
  }

  int itemId_ = 0;
  bool isGem_ = true;
};

}  // namespace

void GemUpgradePage_setItemId(Game& game, int itemId, UpgradePageType pageType) {
  game.use<GemUpgradePage>().setItem(itemId, pageType);
}

void addGemUpgradePage(PageCatalogue& pages) { pages.add<GemUpgradePage>(kPageName); }
