/*
 * Collects up to six bag pieces in lettered slots and has the server melt them. The slots are
 * filled automatically or through the selection list. A melt then passes its checks in a fixed
 * order: something is chosen, no request is under way, no piece holds a gem, the player agrees to
 * lose orange pieces, and agrees again if some piece fails the level test. The answer empties the
 * slots and fills them anew. Separately the page fetches the forge's offer, without which the
 * forge button does nothing.
 */
#include "equip/pages/MeltPage.h"

#include <algorithm>

#include "config/EquipTables.h"
#include "dialogs/DecisionPage.h"
#include "equip/EquipLists.h"
#include "equip/EquipPages.h"
#include "equip/ForgeSlots.h"
#include "equip/WearRules.h"
#include "equip/pages/ForgePopup.h"
#include "guide/NewbieGuideManager.h"
#include "protobuf/EquipOpr.pb.h"

namespace {

class MeltPage final : public ForgePopup {
 public:
  explicit MeltPage(Game& game) : ForgePopup(game, "MeltPage", "RefiningPopUp", GameConfig::HelpKey::HELP_SMELT) {
    on("onRefining", &MeltPage::smelt);
    on("onAutoFilter", &MeltPage::autoFill);
    onLetterSlots([this](size_t index) { pressSlot(index); });
    on("onBuildingEquipment", &MeltPage::openForge);
    on("onSpecialBuilding", [&game] { PageManager::pushPage(game, "GodlyEquipBuildPage"); });
    on(ZQ_pb::EQUIP_SMELT_INFO_S, &MeltPage::takeOffer);
    on(ZQ_pb::EQUIP_SMELT_S, &MeltPage::showResult);
    on(ZQ_pb::ERROR_CODE, &MeltPage::onPacketError);
    onRefresh(&MeltPage::refreshPage);
  }

  // The flag outlasts the closing of the page, and onEnter asks the server only while it is false.
  void forgetOffer() { hasOffer_ = false; }

 private:
  void onEnter() override {
    NewbieGuideManager::guide(game(), GameConfig::NewbieGuide::FirstSmelt);
    // A request left unanswered by an earlier visit must not keep the melt button blocked.
    sending_ = false;
    if (!hasOffer_) EquipOprHelper::getSmeltEquipInfo(game());
    // autoFill draws only when it finds candidates, so the slots emptied by onExit have to be
    // drawn here first.
    refreshPage();
    autoFill();
  }

  void onExit() override { slots_.clear(); }
  // Without this a refused melt would leave the flag up, and smelt() would return silently until
  // the page is entered again.
  void onPacketError() override { sending_ = false; }

  void refreshPage() {
    setText("mRefiningValue", wallet().smeltValue());
    showLetterSlots(slots_);
  }

  void pressSlot(size_t index) {
    if (slots_.at(index)) {
      slots_.clear(index);
      return refreshPage();
    }
    // The list starts with the pieces already in the slots and may return as many as there are
    // slots. Its answer is therefore the whole new set and is adopted, not added.
    pick(EquipFilterType::Melt, slots_.filled(), slots_.size(), std::nullopt,
         [this](const std::vector<Fodder>& chosen) {
           slots_.adopt(chosen);
           showLetterSlots(slots_);
         });
  }

  void autoFill() {
    const PieceIds candidates = EquipLists::getEquipIdsForSmelt(game(), EquipLists::Choice::automatic);
    if (candidates.empty()) return notify("@NoEquipToSmelt");
    slots_.fill(candidates);
    showLetterSlots(slots_);
  }

  void smelt() {
    const PieceIds ids = slots_.pieces();
    if (ids.empty()) return notify("@PlzSelectEquipToSmelt");
    if (sending_ || refuseGems(slots_)) return;
    const auto isOrange = [this](PieceId id) { return equips().getQuality(id) == Const_pb::ORANGE; };
    if (std::ranges::none_of(ids, isOrange)) return warnOfLevel(ids);
    // The ids are captured by value, so exactly the pieces that were checked get melted, even if
    // the slots change while a dialog is open.
    PageManager::showConfirm(game(), text("@SmeltConfirm_Title"), text("@SmeltConfirm_Msg"),
                             onYes([this, ids] { warnOfLevel(ids); }));
  }

  void warnOfLevel(const PieceIds& ids) {
    const auto isInReach = [this](PieceId id) {
      return EquipManager::isDressableWithLevel(game(), equips().rowOf(id).id);
    };
    // If all pieces pass the level test they are sent without a second question.
    if (std::ranges::all_of(ids, isInReach)) return sendSmelt(ids);
    const auto sendAndClose = [this, ids] {
      sendSmelt(ids);
      PageManager::closeConfirmPage(game());
    };
    PageManager::showConfirm(game(), text("@SmeltConfirm_Title"), text("@SmeltConfirm_LvMsg"), onYes(sendAndClose),
                             false);
  }

  void sendSmelt(const PieceIds& ids) {
    // Blocks further melts until showResult, an error packet or the next onEnter lowers it.
    sending_ = true;
    EquipOprHelper::smeltEquip(game(), ids);
  }

  void showResult(const EquipOpr_pb::ZQEquipSmeltRet& result) {
    sending_ = false;
    // The melted pieces must leave the slots before the redraw, which would otherwise look them up
    // once more.
    slots_.clear();
    refreshPage();
    autoFill();
    EquipOprHelper::equipSmelted(game(), result);
  }

  void takeOffer(const EquipOpr_pb::ZQEquipSmeltInfoRet& info) {
    EquipOprHelper::syncSMeltInfo(game(), info);
    hasOffer_ = true;
    refreshPage();
  }

  void openForge() {
    if (hasOffer_) PageManager::pushPage(game(), "EquipBuildPage");
  }

  ForgeSlots slots_{kLetterSlotCount};
  bool sending_ = false;
  bool hasOffer_ = false;
};

}  // namespace

void MeltPage_reset(Game& game) {
  // Both halves are needed: the stored offer is cleared, and the flag is lowered so that onEnter
  // asks again. The page may not exist, and then there is no flag to lower.
  game.use<UserInfo>().mutableSmeltInfo().Clear();
  if (auto* page = game.find<MeltPage>()) page->forgetOffer();
}

void addMeltPage(PageCatalogue& pages) { pages.add<MeltPage>("MeltPage"); }
