/*
 * Shows a piece with the gain and the price of its next enhancement level, and sends the request
 * when essences and coins suffice. The essences needed follow from the piece, and the coin price
 * follows from the essences. Both are worked out afresh for drawing and for the press, so no price
 * is stored here. The server's reply redraws the page from the piece then in the store.
 */
#include "equip/pages/EquipEnhancePage.h"

#include <fmt/core.h>

#include "config/EquipManager.h"
#include "equip/EquipCosts.h"
#include "equip/EquipDescription.h"
#include "equip/EquipPages.h"
#include "equip/pages/ForgePopup.h"
#include "equip/pages/ScrollText.h"
#include "host/scene/ScrollView.h"
#include "item/UserItemManager.h"

namespace {

class EquipEnhancePage final : public PiecePopup {
 public:
  explicit EquipEnhancePage(Game& game)
      : PiecePopup(game, "EquipEnhancePage", "EquipmentEnhancePopUp", GameConfig::HelpKey::HELP_ENHANCE) {
    on("onEnhance", &EquipEnhancePage::enhance);
    on(ZQ_pb::EQUIP_ENHANCE_S, &EquipEnhancePage::refreshPage);
  }

 private:
  void onEnter() override { refreshPage(); }

  // At the highest level the price area gives way to the other node and `showNextLevel` is
  // skipped, so no bonus beyond the cap is looked up.
  void refreshPage() {
    if (!piece()) return;
    showHeader(*piece());
    const bool atCap = piece()->strength >= GameConfig::LevelLimit::EnhanceLevelMax;
    setVisible({{"mEnhanceCommon", !atCap}, {"mEnhanceHighest", atCap}});
    if (!atCap) showNextLevel(*piece());
  }

  void showHeader(const UserEquip& piece) {
    EquipCell(*this).show(piece);
    showLevelAndPart(*this, piece.equipId);
    showEquipName(*this, piece.equipId);
    auto& view = node<ScrollView>("mContent");
    showScrollText(view, EquipDescription::getEquipInfoString(game(), piece.id), view.viewSize().width);
  }

  void showNextLevel(const UserEquip& piece) {
    const int quality = EquipManager::getQualityById(game(), piece.equipId);
    const int bonus = EquipManager::getAttrAddVAl(game(), quality, piece.strength);
    const int nextBonus = EquipManager::getAttrAddVAl(game(), quality, piece.strength + 1);
    // Bonuses are kept in hundredths, and the label shows the step between two levels: from 250 to
    // 300 is 50 / 100.0, shown as "0.5". A next bonus of 0 gives 0, where the subtraction could
    // turn negative.
    const double gain = nextBonus == 0 ? 0 : (nextBonus - bonus) / 100.0;
    setText("mEnhanceEffect", text("@EquipEnhanceEffect", fmt::format("{:.1f}", gain)));

    const int64_t essences = EquipCosts::getItemNeedForEnhance(game(), piece);
    showCost("mEssence", static_cast<double>(essences), essencesOwned());
    showCoinCost(EquipCosts::getEnhanceCoinCost(essences));
  }

  // Essences are checked before coins, so a player short of both is told about the essences.
  // Owning exactly the number needed is enough.
  void enhance() {
    if (!piece()) return;
    const int64_t essences = EquipCosts::getItemNeedForEnhance(game(), *piece());
    if (essences > essencesOwned()) return notify("@EnhanceEliteNotEnough");
    if (canPayCoins(EquipCosts::getEnhanceCoinCost(essences))) EquipOprHelper::enhanceEquip(game(), id());
  }

  int essencesOwned() const { return game().use<UserItemManager>().getCountByItemId(GameConfig::ItemId::EnhanceElite); }
};

}  // namespace

// Names the piece to be shown, so call it before opening the page; without a piece the page draws
// nothing and its button does nothing.
void EquipEnhancePage_setEquipId(Game& game, PieceId id) { game.use<EquipEnhancePage>().setPiece(id); }

void addEquipEnhancePage(PageCatalogue& pages) { pages.add<EquipEnhancePage>("EquipEnhancePage"); }
