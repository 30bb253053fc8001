/*
 * Runs the panel shared by the stone-feeding pages. Taps change the feeder, and an accepted change
 * redraws the stock, the choices, the derived page's preview and the remaining times from it. A
 * derived page fills `feeder_` and supplies showPreview and sendStones; while the feeder is
 * absent, the taps that need one do nothing.
 */
#include "mercenary/SoulStonePage.h"

#include "config/GameConfig.h"
#include "dialogs/HelpPage.h"
#include "item/ItemManager.h"
#include "ui/NodeHelper.h"

namespace {

constexpr int kStockCells = 4;

using Refusal = SoulStoneFeeder::Refusal;

}  // namespace

SoulStonePage::SoulStonePage(Game& game, std::string name, const SoulStonePageOptions& options)
    : Page(game, std::move(name), {.layoutFile = options.layoutFile}), feeding_(options) {
  onNumbered("onStoneFeet", [this](int cell) {
    // Cells and slots count from 1 in the layout, the feeder's places from 0.
    if (feeder_) afterChoice(feeder_->put(cell - 1));
  });
  onNumbered("onFeet", [this](int slot) {
    if (!feeder_) return;
    feeder_->takeBack(slot - 1);
    showFeeder();
  });
  on("onAKeyInto", [this] {
    if (feeder_) afterChoice(feeder_->fill());
  });
  on("onUpgradeImmediately", [this] {
    if (feeder_) sendStones();
  });
  on("onSynthesisBook", &SoulStonePage::openSynthesis);
  on("onHelp", [this] { PageManager::showHelp(this->game(), feeding_.helpKey); });
  on("onClose", &SoulStonePage::close);
}

// Full slots are passed over in silence, with neither a message nor a redraw.
void SoulStonePage::afterChoice(Refusal refusal) {
  if (refusal == Refusal::none) showFeeder();
  if (refusal == Refusal::timesOut) notify(feeding_.timesOutKey);
  if (refusal == Refusal::topLevel) notify(feeding_.topLevelKey);
}

void SoulStonePage::showFeeder() {
  // A default feeder stands in for an absent one, so that the cells and slots are drawn empty
  // instead of keeping earlier stones.
  const SoulStoneFeeder feeder = feeder_.value_or(SoulStoneFeeder());
  showStock(feeder);
  showChosen(feeder);
  if (!feeder_) return;
  showPreview();
  setText("mTodaySurplusNum", text("@TodaySurplusNum", feeder_->timesLeft(), feeder_->starStoneMaxTimes));
}

void SoulStonePage::showStock(const SoulStoneFeeder& feeder) {
  const auto stock = feeder.stock();
  for (int cell = 1; cell <= kStockCells; ++cell) {
    // With more than four kinds in stock, the lowest ids get no cell until a higher kind is wholly
    // chosen and drops out of the stock.
    const ItemRow* stone = cell <= std::ssize(stock) ? stock[cell - 1].stone : nullptr;
    const std::string nameLabel = numbered("mStoneName0", cell);
    const std::string countLabel = numbered("mStoneNum0", cell);
    setVisible({{nameLabel, stone != nullptr}, {countLabel, stone != nullptr}});
    if (stone) setText({{nameLabel, stone->name}, {countLabel, stock[cell - 1].count}});
    // Picture and quality are set for an empty cell too, or it would still show the stone that was
    // there before.
    setImage(numbered("mStonePic0", cell), stone ? stone->icon : GameConfig::Image::DefaultSoulStone);
    NodeHelper::setMenuItemQuality(*this, numbered("mStoneFeet0", cell),
                                   stone ? stone->quality : GameConfig::Default::Quality);
  }
}

void SoulStonePage::showChosen(const SoulStoneFeeder& feeder) {
  // The page's options give the number of slots drawn, while the feeder limits the choice by its
  // target's own `slotSize`. The two must agree, or a chosen stone could have no slot to show it.
  for (int slot = 1; slot <= feeding_.slotSize; ++slot) {
    const ItemRow* stone = slot <= std::ssize(feeder.chosen()) ? feeder.chosen()[slot - 1] : nullptr;
    setImage(numbered("mTextPic0", slot), stone ? stone->icon : GameConfig::Image::EmptySoulStone);
    NodeHelper::setMenuItemQuality(*this, numbered("mFeet0", slot),
                                   stone ? stone->quality : GameConfig::Default::Quality);
  }
}

void SoulStonePage::openSynthesis() {
  ItemManager::setNowSelectItem(game(), SoulStoneFeeder::kSynthesisStone);
  PageManager::pushPage(game(), "SoulStoneUpgradePage");
}
