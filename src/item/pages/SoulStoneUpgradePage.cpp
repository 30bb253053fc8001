// Merges soul stones into the next kind. The stone to open on is `ItemManager::getNowSelectItem`.
#include <algorithm>

#include "config/GameConfig.h"
#include "dialogs/MessageFlow.h"
#include "item/ItemManager.h"
#include "item/ItemOprHelper.h"
#include "item/UpgradeCost.h"
#include "item/UserItemManager.h"
#include "runtime/Page.h"
#include "ui/NodeHelper.h"

namespace {

using GameConfig::SoulStoneIds;
using ItemOprHelper::kBatch;

constexpr const char* kPageName = "SoulStoneUpgradePage";
// Compared with the last digit of the item id: a stone whose id ends in 6 cannot be merged
// further.
constexpr int kHighestLevel = 6;

// From 2, one more than the stone's position on the page.
constexpr int stoneLevel(int itemId) { return itemId % 10; }

// The selection lives in ItemManager, not here, so the stone chosen before the push and one tapped
// on this page are the same value. Every pick and every reply runs a full draw, which also works
// out useCount_ for the "all" button.
class SoulStoneUpgradePage final : public Page {
 public:
  explicit SoulStoneUpgradePage(Game& game) : Page(game, kPageName, {.layoutFile = "MercenarySynthesisBookPopUp"}) {
    on("onSynthesis", [this] { upgrade(1); });
    on("onAllSynthesis", [this] { upgrade(useCount_); });
    on("onClose", &SoulStoneUpgradePage::close);
    onNumbered("onHand", &SoulStoneUpgradePage::pick);
    on(ZQ_pb::ITEM_USE_S, &SoulStoneUpgradePage::showSuccess);
  }

 private:
  void onEnter() override { draw(); }
  // Refreshes the other page on every exit, whether or not anything was merged.
  void onExit() override { PageManager::refreshPage(game(), "MercenaryUpStepPage"); }

  // Falls back to the first stone when nothing has been selected.
  int picked() const { return ItemManager::getNowSelectItem(game()).value_or(SoulStoneIds.front()); }

  void pick(int position) {
    // Positions count from 1 and the list from 0, so position 1 is entry 0.
    ItemManager::setNowSelectItem(game(), SoulStoneIds.at(position - 1));
    draw();
  }

  // With nothing affordable it still asks for one: the server's refusal says what is lacking.
  void upgrade(int64_t count) {
    // Clamped as a 64-bit value first, so the cast to int cannot cut off a large count.
    ItemOprHelper::useItem(game(), picked(), static_cast<int>(std::clamp<int64_t>(count, 1, kBatch)));
  }

  void showSuccess() {
    common::popString(game(), text("@SoulStoneUpgradeSuccess"), GameConfig::ColorMap::COLOR_GREEN);
    draw();
  }

  void draw() {
    for (int position = 1; const int itemId : SoulStoneIds) drawStone(position++, itemId);

    // At the top level the explanation takes the place of the costs, and both merge buttons are
    // disabled.
    const bool canUpgrade = stoneLevel(picked()) != kHighestLevel;
    setVisible({{"mCanUpgradeBookNode", canUpgrade}, {"mGold", canUpgrade}, {"mHighestBookExplain", !canUpgrade}});
    setEnabled({{"mSoulStoneUpgradeUpBtn", canUpgrade}, {"mAllSoulStoneUpgradeUpBtn", canUpgrade}});

    const std::vector<ItemUpgradeCost> costs = upgradeCostsOf(game(), picked());
    drawCosts(costs);
    // Kept for the "all" button, which sends the count from the latest draw. It must be set before
    // the caption below is chosen, since a full batch reads as ten and anything less as all.
    useCount_ = judgeCount(costs);
    const bool canUpgradeTen = useCount_ >= kBatch;
    setText({{"mTitle", text("@SoulStoneUpgradeTitle")},
             {"mAllSynthesis", text(canUpgradeTen ? "@TenSoulStoneUpgradeBtnLabel" : "@AllSoulStoneUpgradeBtnLabel")}});
  }

  void drawStone(int position, int itemId) {
    const auto name = [position](std::string_view stem) { return numbered(stem, position); };
    const ItemRow& item = ItemManager::getItemCfgById(game(), itemId);
    setText({{name("mNumber"), game().use<UserItemManager>().getCountByItemId(itemId)}, {name("mName"), item.name}});
    NodeHelper::setQualityBMFontLabels(*this, {{name("mName"), item.quality}});
    setImage(name("mPic"), item.icon);
    NodeHelper::setMenuItemQuality(*this, name("mHand"), item.quality);
    // An id ending in 4 is highlighted at position 3, as 4 - 1 = 3.
    setVisible(name("mTexBG"), position == stoneLevel(picked()) - 1);
  }

  // The first cost goes into one label with its name, the second is split over two. Missing costs
  // blank their labels, so nothing remains from the stone shown before; a third cost would not
  // appear.
  void drawCosts(const std::vector<ItemUpgradeCost>& costs) {
    setText({{"mDiamondsNum", costs.empty() ? "" : costs[0].name + costs[0].amounts(game())},
             {"mSynthesisBook", costs.size() < 2 ? "" : costs[1].name},
             {"mSynthesisBookNum", costs.size() < 2 ? "" : costs[1].amounts(game())}});
    // The colour comes from the picked stone's quality, not from that of the cost item.
    NodeHelper::setQualityBMFontLabels(*this, {{"mSynthesisBook", ItemManager::getQualityById(game(), picked())}});
  }

  int64_t useCount_ = 0;
};

}  // namespace

void addSoulStoneUpgradePage(PageCatalogue& pages) { pages.add<SoulStoneUpgradePage>(kPageName); }
