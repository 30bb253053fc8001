/*
 * Popup that feeds other equipment, or exp stones, to one piece so that its godly attributes gain
 * experience, for coins. Slots are filled by hand from the selection list or all at once by
 * automatic choice, and each change redraws the price. sending_ is set with the request and blocks
 * another until the reply, an error packet or a new visit clears it.
 */
#include "equip/pages/EquipSwallowPage.h"

#include <fmt/core.h>

#include <ranges>

#include "config/EquipManager.h"
#include "equip/EquipCosts.h"
#include "equip/EquipLists.h"
#include "equip/EquipPages.h"
#include "equip/ForgeSlots.h"
#include "equip/pages/ForgePopup.h"

namespace {

class EquipSwallowPage final : public PiecePopup {
 public:
  explicit EquipSwallowPage(Game& game)
      : PiecePopup(game, "EquipSwallowPage", "EquipmentGobbleUpPopUp", GameConfig::HelpKey::HELP_SWALLOW) {
    on("onGobbleUp", &EquipSwallowPage::swallow);
    on("onAutomaticScreening", &EquipSwallowPage::autoSelect);
    onLetterSlots([this](size_t index) { pressSlot(index); });
    on(ZQ_pb::EQUIP_SWALLOW_S, &EquipSwallowPage::showResult);
    on(ZQ_pb::ERROR_CODE, &EquipSwallowPage::onPacketError);
  }

 private:
  void onEnter() override {
    sending_ = false;
    refreshPage();
  }

  // Fodder picked for one piece must not carry over to the next.
  void onExit() override { slots_.clear(); }
  void onPacketError() override { sending_ = false; }

  void refreshPage() {
    if (const UserEquip* eater = piece()) {
      EquipCell(*this).show(*eater);
      setText("mEquipmentName", EquipManager::getLevelName(game(), eater->equipId));
      showStars("", eater->firstGodly, false);
      // A piece without a second attribute is shown as at star 1.
      showStars("01", eater->secondGodly ? eater->secondGodly : GodlyAttribute{.star = 1}, true);
    }
    showFodder();
  }

  void showStars(const std::string& suffix, const GodlyAttribute& godly, bool isAttr2) {
    const bool atTop = godly.star >= GameConfig::LevelLimit::GodlyLevelMax;
    // At least 1, which keeps the ratio from dividing by zero. At the top level the bar is full
    // and the text is "--"; below it, 30 of 120 reads "30/120".
    const int64_t need = std::max<int64_t>(EquipManager::getExpNeedForLevelUp(game(), godly.star, isAttr2), 1);
    setText("mGodEquipmentLevel" + suffix, numbered("Lv ", godly.star));
    setText("mGodEquipmentExp" + suffix, atTop ? "--" : fmt::format("{}/{}", godly.exp, need));
    setProgress("mExp" + suffix, atTop ? 1 : common::ratio(godly.exp, need));
  }

  void showFodder() {
    showCoinCost(coinCost());
    // The cost used here is in coins, so the material line keeps its placeholder.
    setText("mMaterial", kNoCost);
    setColor("mMaterial", GameConfig::Color::Own);
    showLetterSlots(slots_);
  }

  // Empty when there is no fodder, which swallow takes as nothing selected.
  std::optional<double> coinCost() const {
    const std::vector<Fodder> fodder = slots_.filled();
    if (fodder.empty() || !piece()) return std::nullopt;
    return EquipCosts::getSwallowCost(game(), fodder, *piece()).coins;
  }

  // Tells the player as well, so callers just return on true.
  bool refuseAtTop() {
    const bool atTop = !equips().canSwallow(id());
    if (atTop) notify("@EquipmentStarLevelHighest");
    return atTop;
  }

  void autoSelect() {
    if (refuseAtTop()) return;
    const auto candidates = EquipLists::getEquipIdsForSwallow(game(), id(), EquipLists::Choice::automatic);
    if (candidates.empty()) return notify("@NoGodlyEquipToSelect");
    // Offers the candidates from last to first.
    slots_.fill(std::views::reverse(candidates));
    showFodder();
  }

  void pressSlot(size_t index) {
    // Emptying a slot works even at the top level; just adding is refused.
    if (slots_.at(index)) {
      slots_.clear(index);
      refreshPage();
    } else if (!refuseAtTop()) {
      pick(EquipFilterType::Swallow, slots_.filled(), slots_.size(), id(), [this](const std::vector<Fodder>& chosen) {
        slots_.adopt(chosen);
        showFodder();
      });
    }
  }

  void swallow() {
    // sending_ is tested first, so a repeated press stays silent.
    if (sending_ || refuseAtTop()) return;
    const std::optional<double> cost = coinCost();
    if (!cost) return notify("@PlzSelectGodlyEquip");
    if (refuseGems(slots_) || !canPayCoins(*cost)) return;
    sending_ = true;
    EquipOprHelper::swallowEquip(game(), id(), slots_.filled());
  }

  void showResult() {
    sending_ = false;
    // The fodder has been consumed, so it must go before the redraw prices it again.
    slots_.clear();
    refreshPage();
  }

  ForgeSlots slots_{kLetterSlotCount};
  bool sending_ = false;
};

}  // namespace

void EquipSwallowPage_setEquipId(Game& game, PieceId id) { game.use<EquipSwallowPage>().setPiece(id); }

void addEquipSwallowPage(PageCatalogue& pages) { pages.add<EquipSwallowPage>("EquipSwallowPage"); }
