/*
 * Popup that moves godly attributes from the piece it was opened for to a target picked in the
 * selection list, for coins. One stage field steers it: while choosing, a target can be picked,
 * priced and sent; a request moves it to sent, the reply to done, and an error packet back to
 * choosing.
 */
#include "equip/pages/EquipExtendPage.h"

#include "dialogs/MessageFlow.h"
#include "equip/EquipCosts.h"
#include "equip/EquipDescription.h"
#include "equip/EquipPages.h"
#include "equip/pages/ForgePopup.h"

namespace {

class EquipExtendPage final : public PiecePopup {
 public:
  explicit EquipExtendPage(Game& game)
      : PiecePopup(game, "EquipExtendPage", "EquipmentInheritPopUp", GameConfig::HelpKey::HELP_EXTEND) {
    on("onInherit", &EquipExtendPage::inherit);
    on("onAnotherHand", &EquipExtendPage::chooseTarget);
    on(ZQ_pb::EQUIP_EXTEND_S, &EquipExtendPage::showResult);
    on(ZQ_pb::ERROR_CODE, &EquipExtendPage::onPacketError);
  }

 private:
  enum class Stage { choosing, sent, done };

  void onEnter() override {
    stage_ = Stage::choosing;
    refreshPage();
  }

  // Keeps the next visit from starting with this visit's target.
  void onExit() override { target_.reset(); }

  void onPacketError() override {
    // An error after the reply must not reopen the choice, so only a waiting page goes back.
    if (stage_ == Stage::sent) stage_ = Stage::choosing;
  }

  void refreshPage() {
    if (const UserEquip* source = piece()) {
      EquipCell(*this).show(*source);
      const std::string lines = EquipDescription::getMainGodlyAttr(game(), *source, EquipForm::brief);
      setRichText("mInheritAttributeTex", common::fill("<p>#v1#</p>", lines));
    }
    EquipCell(*this, "mAnother").show(target_);
    if (const std::optional<double> cost = coinCost()) return showCoinCost(cost);
    setText("mGold", text("@CurrentOwnInfo", kNoCost, wallet().coin()));
    setColor("mGold", GameConfig::Color::Own);
  }

  // Nothing to price without both pieces, or once the request is out; the page then shows kNoCost
  // beside the coins held.
  std::optional<double> coinCost() const {
    const UserEquip* target = target_ ? equips().find(*target_) : nullptr;
    if (stage_ != Stage::choosing || !piece() || !target) return std::nullopt;
    return EquipCosts::getExtendCoinCost(game(), *piece(), *target);
  }

  void chooseTarget() {
    if (stage_ == Stage::choosing) pickPiece(EquipFilterType::Extend, target_, id(), [this] { refreshPage(); });
  }

  void inherit() {
    if (!target_) return notify("@PlzSelectExtendTarget");
    if (stage_ != Stage::choosing || !canPayCoins(coinCost().value_or(0))) return;
    // Set before sending, so a second press is ignored until an error packet comes or the page is
    // entered again.
    stage_ = Stage::sent;
    EquipOprHelper::extendEquip(game(), id(), *target_);
  }

  void showResult() {
    // Must precede the redraw, which then finds no price to show.
    stage_ = Stage::done;
    refreshPage();
    common::popString(game(), text("@ExtendSuccess"), GameConfig::ColorMap::COLOR_GREEN);
  }

  std::optional<PieceId> target_;
  Stage stage_ = Stage::choosing;
};

}  // namespace

void EquipExtendPage_setEquipId(Game& game, PieceId id) { game.use<EquipExtendPage>().setPiece(id); }

void addEquipExtendPage(PageCatalogue& pages) { pages.add<EquipExtendPage>("EquipExtendPage"); }
