/*
 * Collects a giver and a taker and asks the server to fuse them once both are chosen and the
 * reputation and coins suffice. Each slot is filled through the piece picker, which is also told
 * what the other slot holds. After the reply `done_` turns the two slots into a finished result:
 * the cost is hidden and a further press sends nothing. The next choice or leaving the page
 * empties both slots.
 */
#include "equip/pages/EquipCompoundPage.h"

#include "dialogs/MessageFlow.h"
#include "equip/EquipCosts.h"
#include "equip/EquipDescription.h"
#include "equip/EquipPages.h"
#include "equip/pages/ForgePopup.h"

namespace {

class EquipCompoundPage final : public ForgePopup {
 public:
  explicit EquipCompoundPage(Game& game)
      : ForgePopup(game, "EquipCompoundPage", "EquipmentGodFusionPopUp", GameConfig::HelpKey::HELP_COMPOUND) {
    on("onFusion", &EquipCompoundPage::fuse);
    on("onAHand", [this] { choose(EquipFilterType::CompoundSRC, giver_, taker_); });
    on("onBHand", [this] { choose(EquipFilterType::CompoundDST, taker_, giver_); });
    on(ZQ_pb::EQUIP_COMPOUND_S, &EquipCompoundPage::showResult);
  }

  // Presets the taker only. Call it before the page opens; the choice survives `onEnter`, which
  // leaves the slots alone, and is dropped in `onExit`.
  void setPiece(PieceId id) { taker_ = id; }

 private:
  using Slot = std::optional<PieceId>;

  void onEnter() override {
    setText("mExplain", text("@EquipCompoundExplain"));
    done_ = false;
    refreshPage();
  }

  void onExit() override { startOver(); }

  void startOver() {
    giver_ = taker_ = std::nullopt;
    done_ = false;
  }

  // The cost node shows only while a fusion is still possible, so a finished result has none. The
  // preview puts the taker's godly text above the giver's.
  void refreshPage() {
    showSlot("mA", giver_);
    showSlot("mB", taker_);
    const bool isReady = !done_ && giver_ && taker_;
    setVisible("mNeedNode", isReady);
    if (!isReady) return;
    showCoinCost(coinCost());
    showCost("mReputationNum", GameConfig::Cost::CompoundEquip, user().reputationValue());
    setText("mAddAttribute", godlyText(taker_) + "\n" + godlyText(giver_));
  }

  void showSlot(const std::string& prefix, Slot slot) {
    // A chosen piece that has left the store keeps its last drawing, while an empty slot goes on
    // and is drawn empty.
    if (slot && !pieceIn(slot)) return;
    EquipCell(*this, prefix).show(slot);
    setText(prefix + "Attribute", godlyText(slot));
  }

  const UserEquip* pieceIn(Slot slot) const { return slot ? equips().find(*slot) : nullptr; }

  std::string godlyText(Slot slot) const {
    return pieceIn(slot) ? EquipDescription::getPlainGodlyAttr(game(), *pieceIn(slot)) : "";
  }

  double coinCost() const {
    if (!pieceIn(giver_) || !pieceIn(taker_)) return 0;
    return EquipCosts::getCompoundCost(game(), *pieceIn(giver_), *pieceIn(taker_)).coins;
  }

  // `slot` and `other` refer to the members, so the picker sees them already emptied when
  // `startOver` has run. Copies would still carry the ids of the finished fusion.
  void choose(EquipFilterType kind, Slot& slot, const Slot& other) {
    // Emptied slots are drawn empty at once, whether or not the list is confirmed.
    if (done_) {
      startOver();
      refreshPage();
    }
    pickPiece(kind, slot, other, [this] { refreshPage(); });
  }

  // Missing pieces are reported before missing means. `done_` is set only by the reply, so it
  // blocks presses after a result, not those made while a request is under way.
  void fuse() {
    if (!giver_) return notify("@PlzSelectCompoundSource");
    if (!taker_) return notify("@PlzSelectCompoundTarget");
    if (done_) return;
    if (wallet().reputationValue() < GameConfig::Cost::CompoundEquip) return notify("@ReputationNotEnough");
    if (canPayCoins(coinCost())) EquipOprHelper::compoundEquip(game(), *giver_, *taker_);
  }

  void showResult() {
    // Set before the redraw, which relies on it to hide the cost. The slots keep their ids so that
    // the result stays on view.
    done_ = true;
    common::popString(game(), text("@CompoundSuccess"), GameConfig::ColorMap::COLOR_GREEN);
    refreshPage();
    PageManager::refreshPage(game(), "ArenaPage");
    PageManager::refreshPage(game(), "MeltPage");
  }

  Slot giver_;  // slot A, which loses its godly attribute
  Slot taker_;  // slot B, which ends up with both
  bool done_ = false;
};

}  // namespace

void EquipCompoundPage_setEquipId(Game& game, PieceId id) { game.use<EquipCompoundPage>().setPiece(id); }

void addEquipCompoundPage(PageCatalogue& pages) { pages.add<EquipCompoundPage>("EquipCompoundPage"); }
