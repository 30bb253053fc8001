// The bag's two popups for equipment: the filter and the batch sale.
#include "equip/EquipCell.h"
#include "equip/EquipOprHelper.h"
#include "equip/EquipPages.h"
#include "equip/UserEquipManager.h"
#include "item/bag/PackagePage.h"
#include "runtime/Page.h"

namespace {

// One colour word yields both the node and the event names, so it must match the layout's
// spelling: "White" gives the label "mWhiteEquipment" and the events "onWhiteEquipment" and
// "onWhiteSellOut".
struct QualityName {
  std::string_view color;
  int quality = 0;

  std::string label() const { return std::string("m").append(color) + "Equipment"; }
  std::string event(std::string_view action) const { return std::string("on").append(color).append(action); }
};

constexpr QualityName ColorNames[] = {{"White", Const_pb::WHITE},
                                      {"Green", Const_pb::GREEN},
                                      {"Blue", Const_pb::BLUE},
                                      {"Purple", Const_pb::PURPLE},
                                      {"Orange", Const_pb::ORANGE}};

// Shared by both popups, whose layouts use the same label names. The caller supplies the count,
// since each popup counts by its own rule.
void showQualityCount(View& view, const QualityName& name, int count) {
  view.setText(name.label(), view.text("@EquipColorCount", view.text(numbered("@QualityName_", name.quality)), count));
}

// Each button stands for one class of the bag. Pressing it hands that class to the bag page and
// closes the popup, so no choice is kept here.
class EquipFilterPage final : public Page {
 public:
  explicit EquipFilterPage(Game& game)
      : Page(game, "EquipFilterPage", {.layoutFile = "BackpackEquipmentFilteringPopUp"}) {
    for (const EquipSlot& slot : EquipPartNames) filterOn(slot.event(), EquipClass::Part, slot.part);
    for (const QualityName& name : ColorNames) filterOn(name.event("Equipment"), EquipClass::Quality, name.quality);
    filterOn("onGodEquipment", EquipClass::Godly);
    filterOn("onAllEquipment", EquipClass::All);
    on("onClose", &EquipFilterPage::close);
  }

 private:
  // The handler runs long after this call returns, so it holds `kind` and `sub` by value. `sub` is
  // the part or the quality number and stays 0 for the classes that take none.
  void filterOn(std::string_view event, EquipClass kind, int sub = 0) {
    on(event, [this, kind, sub] {
      PackagePage_setFilter(game(), kind, sub);
      close();
    });
  }

  // The counts are read from the store on entry, and no handler of this class redraws them while
  // the popup is open. They cover bag pieces only, so what is worn isn't included.
  void onEnter() override {
    const UserEquipManager& equips = game().use<UserEquipManager>();
    for (const EquipSlot& slot : EquipPartNames) {
      setText(slot.node(),
              text("@EquipCount", common::getEquipPartName(game(), slot.part), equips.countEquipWithPart(slot.part)));
    }
    for (const QualityName& name : ColorNames)
      showQualityCount(*this, name, equips.countEquipWithQuality(name.quality));
    setText({{"mGodEquipment", text("@EquipCount", text("@GodlyEquip"), equips.countEquipGodly())},
             {"mAllEquipment", text("@EquipCount", text("@AllEquip"), equips.countEquipAll())}});
  }
};

// One press sells a whole quality: the request goes to the helper and the popup closes at once,
// without waiting for a reply.
class BatchSellEquipPage final : public Page {
 public:
  explicit BatchSellEquipPage(Game& game)
      : Page(game, "BatchSellEquipPage", {.layoutFile = "BackpackBatchSellOutPopUp"}) {
    for (const QualityName& name : ColorNames) {
      // The quality is copied into the handler, while the game is held by reference and so has to
      // outlive the page.
      on(name.event("SellOut"), [this, &game, quality = name.quality] {
        EquipOprHelper::sellEquipsWithQuality(game, quality);
        close();
      });
    }
    on("onClose", &BatchSellEquipPage::close);
  }

 private:
  void onEnter() override {
    for (const QualityName& name : ColorNames) {
      // This is the batch sale's own count, not the `countEquipWithQuality` of the filter popup,
      // so the two may differ for the same colour.
      showQualityCount(*this, name, game().use<UserEquipManager>().countEquipForBatchSell(name.quality));
    }
  }
};

}  // namespace

// Pages are opened by these names, which are the same ones that the constructors pass to `Page`.
void addBagPopups(PageCatalogue& pages) {
  pages.add<EquipFilterPage>("EquipFilterPage");
  pages.add<BatchSellEquipPage>("BatchSellEquipPage");
}
