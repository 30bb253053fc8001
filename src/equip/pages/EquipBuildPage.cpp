// The forge: the one piece or item that the server offers for smelt value.
#include "config/EquipManager.h"
#include "config/ResManagerForScript.h"
#include "dialogs/DecisionPage.h"
#include "equip/EquipDescription.h"
#include "equip/EquipPages.h"
#include "equip/pages/ForgePopup.h"
#include "equip/pages/ScrollText.h"
#include "host/scene/ScrollView.h"
#include "item/ItemManager.h"
#include "protobuf/EquipOpr.pb.h"

namespace {

// Keeps no copy of the offer: drawing, price and checks all read it from the user's smelt info. A
// new offer therefore has to be stored there before the page is redrawn.
class EquipBuildPage final : public ForgePopup {
 public:
  explicit EquipBuildPage(Game& game)
      : ForgePopup(game, "EquipBuildPage", "RefiningBuildingEquipmentPopUp", GameConfig::HelpKey::HELP_FORGE) {
    on("onCreate", &EquipBuildPage::forge);
    on("onRefresh", &EquipBuildPage::askForAnother);
    on(ZQ_pb::EQUIP_SMELT_INFO_S, &EquipBuildPage::takeOffer);
    on(ZQ_pb::EQUIP_SMELT_CREATE_S, &EquipBuildPage::refreshPage);
  }

 private:
  void onEnter() override { refreshPage(); }

  const EquipOpr_pb::ZQEquipSmeltInfoRet& offer() const { return user().smeltInfo(); }

  // The order matters, because `refreshPage` reads the offer back from where the sync puts it;
  // drawn first, the page would show the previous one.
  void takeOffer(const EquipOpr_pb::ZQEquipSmeltInfoRet& info) {
    EquipOprHelper::syncSMeltInfo(game(), info);
    refreshPage();
  }

  // Equipment comes before an item if the offer has both. With neither there is nothing to price,
  // so the page closes before it gets to the cost.
  void refreshPage() {
    if (offer().has_equipinfo()) {
      showPiece(UserEquip::from(offer().equipinfo()));
    } else if (offer().has_iteminfo()) {
      showItem(offer().iteminfo());
    } else {
      return close();
    }
    showCost("mCreateRefiningNum", static_cast<double>(price()), wallet().smeltValue());
    setText("mFreeRefreshNum", offer().freerefreshtimes());
  }

  void showPiece(const UserEquip& piece) {
    EquipCell(*this).show(piece);
    showEquipName(*this, piece.equipId);
    // Pieces and items share one layout: a piece fills the scroll view and an item the plain text.
    // Each clears the other's field, or the last offer's description would stay visible.
    setText("mEquipmentInfoTex", "");
    auto& view = node<ScrollView>("mContent");
    showScrollText(view, EquipDescription::getDesciptionWithEquipInfo(game(), piece, EquipForm::full),
                   view.viewSize().width);
  }

  // An item that the resource lookup doesn't know is drawn from a default `ResInfoScript` instead
  // of failing.
  void showItem(const Item_pb::ItemInfo& item) {
    const ResInfoScript resource =
        ResManagerForScript::getResInfoByMainTypeAndId(game(), Const_pb::TOOL, item.itemid(), item.count())
            .value_or(ResInfoScript{});
    EquipCell(*this).showPlain(resource.icon, resource.quality);
    setRichText("mEquipmentName", resource.name);
    node<ScrollView>("mContent").container().removeAllChildren();
    setText("mEquipmentInfoTex", common::stringAutoReturn(resource.describe, GameConfig::LineWidth::BuildEquip));
  }

  // In smelt value. A godly piece has one fixed price whatever its catalogue row says, while other
  // pieces and items are priced by their ids. Call it only while there is an offer; `refreshPage`
  // makes sure of that by closing first.
  int64_t price() const {
    if (!offer().has_equipinfo()) return ItemManager::getSmeltNeedById(game(), offer().iteminfo().itemid());
    const UserEquip piece = UserEquip::from(offer().equipinfo());
    return piece.isGodly() ? GameConfig::Cost::BuildGodlyEquip : EquipManager::getSmeltNeedById(game(), piece.equipId);
  }

  // Owning exactly the price is enough. The request names no piece, since the server knows its own
  // offer.
  void forge() {
    if (price() > wallet().smeltValue()) return notify("@SmeltValueNotEnough");
    EquipOprHelper::buildEquip(game());
  }

  // Free refreshes are used up first and without a question. After that each one costs gold and
  // needs a confirmation.
  void askForAnother() {
    if (offer().freerefreshtimes() > 0) return EquipOprHelper::refreshEquipBulding(game());
    constexpr int kPrice = GameConfig::Cost::RefreshBuildingEquip;
    PageManager::showConfirm(game(), text("@ConfirmToRefresh_Title"), text("@ConfirmToRefresh_Msg", kPrice),
                             onYes([this] {
                               // The gold is checked when the player confirms, not when the dialog
                               // opens, as the balance may change in between.
                               if (user().isGoldEnough(kPrice)) EquipOprHelper::refreshEquipBulding(game());
                             }));
  }
};

}  // namespace

void addEquipBuildPage(PageCatalogue& pages) { pages.add<EquipBuildPage>("EquipBuildPage"); }
