/*
 * Offers the gems the player holds and embeds the tapped one in a socket. The piece, the position
 * and the qualities already in the piece are stored before the push. A tap is checked against
 * those qualities, then goes to EquipOprHelper, and the page closes.
 */
#include "item/pages/GemSelectPage.h"

#include <algorithm>

#include "equip/EquipOprHelper.h"
#include "item/ItemCell.h"
#include "item/ItemManager.h"
#include "item/UserItemManager.h"
#include "protobuf/Const_pb.h"
#include "runtime/Page.h"

namespace {

constexpr const char* kPageName = "GemSelectPage";

class GemSelectPage final : public Page {
 public:
  explicit GemSelectPage(Game& game) : Page(game, kPageName, {.layoutFile = "EquipmentCameoIncrustationChoosePopUp"}) {
    on("onClose", &GemSelectPage::close);
    on("onHelp", [] {});
  }

  void setSocket(PieceId equipId, int pos, std::vector<int> gemQuality) {
    equipId_ = equipId;
    pos_ = pos;
    gemQuality_ = std::move(gemQuality);
  }

 private:
  void onEnter() override {
    setText("mExplain", text("@SelectGemToEmbed"));
    const std::vector<int> optionIds = game().use<UserItemManager>().getItemIdsByType(Const_pb::GEM);
    // The binder carries its own copy of the ids, so it stays valid for a cell bound after onEnter
    // has returned.
    const auto bind = [this, optionIds](View& cell, size_t index) {
      ItemCell::showHeld(cell, optionIds[index]);
      cell.on("onHand", [this, gem = optionIds[index]] { embedGem(gem); });
    };
    ItemCell::showGrid(list("mContent"), optionIds.size(), bind,
                       {.rowLayout = "EquipmentCameoIncrustationChooseContent", .slotStem = "mPosition"});
  }

  // The piece and position outlive the showing but the qualities do not, so a push without a fresh
  // setSocket would lose the check in embedGem.
  void onExit() override { gemQuality_.clear(); }

  void embedGem(int gemItemId) {
    // With qualities {3, 5} in the piece, a gem of quality 5 counts 1: the notice appears and the
    // page stays open for another pick.
    if (std::ranges::count(gemQuality_, ItemManager::getQualityById(game(), gemItemId)) > 0) {
      return notify("@SameQualityGemSelected");
    }
    if (equipId_) EquipOprHelper::embedEquip(game(), *equipId_, pos_, gemItemId);
    close();
  }

  std::optional<PieceId> equipId_;
  int pos_ = 1;
  std::vector<int> gemQuality_;
};

}  // namespace

void GemSelectPage_setEquipIdAndPos(Game& game, PieceId equipId, int pos, std::vector<int> gemQuality) {
  game.use<GemSelectPage>().setSocket(equipId, pos, std::move(gemQuality));
}

void addGemSelectPage(PageCatalogue& pages) { pages.add<GemSelectPage>(kPageName); }
