// Breaks up to eight suit pieces down.
#include "config/EquipTables.h"
#include "equip/EquipLists.h"
#include "equip/EquipPages.h"
#include "equip/ForgeSlots.h"
#include "equip/pages/ForgePopup.h"
#include "ui/NodeHelper.h"

namespace {

// Also the number of frames that refreshPage draws; frames count from 1 and slots from 0, so frame
// 8 is slot 7.
constexpr int kSlotCount = 8;

// Gathers suit pieces in slots, by hand or all at once, and sends them in one request. The slots
// stay filled until the reply clears them.
class EquipSuitDecompose final : public ForgePopup {
 public:
  explicit EquipSuitDecompose(Game& game) : ForgePopup(game, "EquipSuitDecompose", "SuitDecompositionPopUp") {
    on("onDecomposition", &EquipSuitDecompose::decompose);
    on("onAKeyInto", &EquipSuitDecompose::fillAll);
    onNumbered("onRewardFrame", &EquipSuitDecompose::pressSlot);
    on(ZQ_pb::EQUIP_DECOMPOSE_S, [this] { show({}); });
  }

 private:
  void onEnter() override { show({}); }

  // Replaces all slots. As the callback of pressSlot it loses nothing, because the list opens with
  // the filled slots already chosen.
  void show(const std::vector<Fodder>& chosen) {
    slots_.fill(chosen);
    refreshPage();
  }

  void refreshPage() {
    for (int number = 1; number <= kSlotCount; ++number) {
      const std::optional<Fodder>& entry = slots_.at(number - 1);
      // Suit pieces are the sole entries here, from fillAll and from the SuitDec list, so std::get
      // finds a PieceId.
      const EquipRow* row = entry ? &equips().rowOf(std::get<PieceId>(*entry)) : nullptr;
      setImage(numbered("mRewardPic", number), row ? row->icon : GameConfig::Image::ChoicePic);
      NodeHelper::setMenuItemQuality(*this, numbered("mMaterialFrame", number),
                                     row ? row->quality : GameConfig::Default::Quality);
    }
  }

  void fillAll() {
    const PieceIds candidates = EquipLists::getCanDecomposeEquipTable(game());
    // Hands the candidates over from last to first.
    show({candidates.rbegin(), candidates.rend()});
  }

  void pressSlot(int number) {
    // A filled slot is emptied by a press; an empty one opens the list.
    if (slots_.at(number - 1)) {
      slots_.clear(number - 1);
      return refreshPage();
    }
    pick(EquipFilterType::SuitDec, slots_.filled(), slots_.size(), std::nullopt,
         std::bind_front(&EquipSuitDecompose::show, this));
  }

  void decompose() {
    const PieceIds ids = slots_.pieces();
    if (ids.empty()) return notify("@NoSuitDecomposition");
    EquipOprHelper::decomposeEquip(game(), ids);
  }

  ForgeSlots slots_{kSlotCount};
};

}  // namespace

void addEquipSuitDecompose(PageCatalogue& pages) { pages.add<EquipSuitDecompose>("EquipSuitDecompose"); }
