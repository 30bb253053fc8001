/*
 * Runs the bag page in two layouts over one shared PackageModel, which holds the tab, the filter
 * and the sorted lists. Server pushes, popups and tab buttons come in at the base class, which
 * rereads the lists, updates the header and then asks the subclass to rebuild its cells.
 * PackagePage has one list and redraws it for each tab, while PackagePageEx keeps both lists in a
 * pager and limits how often they are rebuilt. A client setting chooses between them when the page
 * is made. The functions at the end let other code set the filter or the tab, reset the model or
 * open the page.
 */
#include "item/bag/PackagePage.h"

#include <fmt/core.h>

#include "config/GameConfig.h"
#include "dialogs/DecisionPage.h"
#include "equip/EquipCell.h"
#include "equip/EquipOprHelper.h"
#include "equip/pages/EquipInfoPage.h"
#include "item/ItemCell.h"
#include "item/UserItemManager.h"
#include "item/bag/PackageModel.h"
#include "item/pages/ItemInfoPage.h"
#include "player/ClientSettingManager.h"
#include "player/UserInfo.h"
#include "protobuf/Item.pb.h"
#include "protobuf/Player.pb.h"
#include "runtime/Page.h"
#include "ui/Pager.h"

namespace {

constexpr const char* kPageName = "PackagePage";

// All of the bag but the way its lists are laid out.
class PackagePageBase : public Page {
 protected:
  // The model is held by reference in the game, so tab and filter outlive the page object.
  explicit PackagePageBase(Game& game)
      : Page(game, kPageName, {.layoutFile = "BackpackPage"}), model_(game.use<PackageModel>()) {
    on("onEquipment", [this] { changePageType(PackageTab::EQUIPMENT); });
    on("onGoods", [this] { changePageType(PackageTab::GOODS); });
    on("onBatchSell", [&game] { PageManager::pushPage(game, "BatchSellEquipPage"); });
    on("onEquipmentScreening", [&game] { PageManager::pushPage(game, "EquipFilterPage"); });
    on("onExpansionBackpack", &PackagePageBase::expandPackage);

    for (const int opcode :
         std::initializer_list<int>{ZQ_pb::EQUIP_INFO_SYNC_S, ZQ_pb::ITEM_INFO_SYNC_S, ZQ_pb::EQUIP_SELL_S}) {
      onServerUpdate(opcode, &PackagePageBase::redraw);
    }
    // State pushes touch only the capacity figure, so the lists are neither read again nor
    // rebuilt.
    onServerUpdate(ZQ_pb::STATE_INFO_SYNC_S, &PackagePageBase::showCapacityInfo);
    // The filter popup writes its choice to the shared model, and its closing is the sign to apply
    // it.
    onMessage<MsgMainFramePopPage>([this](const MsgMainFramePopPage& pop) {
      if (pop.pageName == "EquipFilterPage") redraw();
    });
    // "refreshBagSize" rereads the lists and the header but leaves the cells alone; any other
    // command rebuilds them as well.
    onRefresh([this](const std::string& command) { command == "refreshBagSize" ? refreshPage() : redraw(); });
  }

  virtual void readLists() = 0;
  virtual void rebuildAllItem() = 0;
  // The tab has changed by its button.
  virtual void showOtherTab() = 0;

  bool showsEquipment() const { return model_.pageType == PackageTab::EQUIPMENT; }

  // The lists must be read first, since the rebuild draws from the model and not from the store.
  void redraw() {
    refreshPage();
    rebuildAllItem();
  }

  void refreshPage() {
    readLists();
    showCapacityInfo();
    showTypeInfo();
  }

  void showTypeInfo() {
    setText("mEquipmentTitle", showsEquipment() ? model_.filterName(game()) : text("@AllGoods"));
    setVisible({{"mEquipmentBtnNode", showsEquipment()}, {"mEquipmentBtnNode02", showsEquipment()}});
    setSelected({{"mTabEquipment", showsEquipment()}, {"mTabGoods", !showsEquipment()}});
  }

  void newEquipmentItem(View& view, const EquipCell& cell, std::string_view event, PieceId id) {
    cell.show(id);
    view.on(event, [this, id] { PageManager::showEquipInfo(game(), id); });
  }

  void newGoodsItem(View& view, const std::string& suffix, int itemId) {
    ItemCell::showHeld(view, itemId, suffix);
    ItemCell::markOwn(view, suffix);
    // The cell knows only the item id, while the info page wants the bag id. It is looked up at
    // the tap, so a cell whose item has gone in the meantime does nothing.
    view.on("onHand" + suffix, [this, itemId] {
      const auto entry = game().use<UserItemManager>().getUserItemByItemId(itemId);
      if (entry) PageManager::showItemInfo(game(), entry->id());
    });
  }

  PackageModel& model_;

 private:
  void onEnter() override { redraw(); }

  // The exchange stores the new tab and returns the old one. A press on the tab already open only
  // sets the title and buttons again, which puts the button's selected state right.
  void changePageType(PackageTab tab) { std::exchange(model_.pageType, tab) == tab ? showTypeInfo() : showOtherTab(); }

  // The count is that of the filtered list, not of the whole bag.
  void showCapacityInfo() {
    const auto size = game().use<UserInfo>().stateInfo().currentequipbagsize();
    setText("mBackpackCapacity", fmt::format("{}/{}", model_.equipIds.size(), size));
  }

  void expandPackage() {
    using namespace GameConfig::BuyPackage;
    const auto timesLeft = game().use<UserInfo>().stateInfo().leftequipbagextendtimes();
    if (timesLeft <= 0) return notify("@PackageCannotExpand");
    // The answer captures the game and not the page, so it does not depend on the page still being
    // there. Gold is checked at that moment, not when the question is put.
    PageManager::showConfirm(game(), text("@BuyPackageTitle"), text("@BuyPackageMsg", Count, Cost, timesLeft),
                             onYes([&game = game()] {
                               if (game.use<UserInfo>().isGoldEnough(Cost)) EquipOprHelper::expandPackage(game);
                             }));
  }
};

// One list, which shows the tab's entries.
class PackagePage final : public PackagePageBase {
 public:
  explicit PackagePage(Game& game) : PackagePageBase(game) {}

 private:
  // Only the list of the open tab is read, since the other is not on screen.
  void readLists() override { showsEquipment() ? model_.readEquipment(game()) : model_.readGoods(game()); }
  void showOtherTab() override { redraw(); }

  void rebuildAllItem() override {
    if (showsEquipment()) {
      showSlots("BackpackEquipItem", model_.equipIds, [this](Row& row, int slot, PieceId id) {
        newEquipmentItem(row, EquipCell(row, slot), numbered("onHand", slot), id);
      });
    } else {
      showSlots("BackpackItem", model_.itemIds,
                [this](Row& row, int slot, int itemId) { newGoodsItem(row, std::to_string(slot), itemId); });
    }
  }

  // The row callback holds its own copy of the ids, so rows filled later still match the row count
  // even if the model has been read again.
  template <class Id, class Fill>
  void showSlots(std::string_view rowLayout, const std::vector<Id>& ids, Fill fill) {
    list("mContent").showRows(rowLayout, lineCountFor(ids.size()), [ids, fill](Row& row) {
      // Slots count from 1 but ids from 0: with five to a line, row 2 shows the ids at 10 to 14 in
      // its slots 1 to 5.
      size_t index = row.index() * ITEM_COUNT_PER_LINE;
      for (int slot = 1; slot <= int{ITEM_COUNT_PER_LINE}; ++slot, ++index) {
        const bool filled = index < ids.size() && ids[index] != Id{};
        // Set for empty slots too, so that the unused places of the last line are hidden.
        row.setVisible(numbered("mPosition", slot), filled);
        if (filled) fill(row, slot, ids[index]);
      }
    });
  }
};

// Both lists side by side, with a swipe between them.
class PackagePageEx final : public PackagePageBase {
 public:
  explicit PackagePageEx(Game& game) : PackagePageBase(game) {}

 private:
  static constexpr float kPageGap = 100;
  static constexpr double kRebuildPause = 0.1;

  // Without this, a page left during the pause could return with the lock still set, and its first
  // redraw would be put off.
  void onExit() override { rebuildLocked_ = false; }

  // Both lists are on the pager at once, so both are read whichever tab is open.
  void readLists() override {
    model_.readEquipment(game());
    model_.readGoods(game());
  }

  size_t tabIndex() const { return showsEquipment() ? 0 : 1; }

  // The other list is already built, so turning the pager and refreshing the header is enough.
  void showOtherTab() override {
    pager(*this, "mContent").turnTo(tabIndex());
    refreshPage();
  }

  // The pager reports its tab here, and the model follows. Index 0 must stay the equipment, as in
  // tabIndex.
  void changeTab(size_t index) {
    model_.pageType = index == 0 ? PackageTab::EQUIPMENT : PackageTab::GOODS;
    showTypeInfo();
  }

  // A burst of syncs costs one rebuild at once and one more after the pause.
  void rebuildAllItem() override {
    // Takes the lock and learns whether it was already held. With syncs at 0, 0.03 and 0.06
    // seconds, the first builds at once, the other two only set the flag, and a single build
    // follows at 0.1.
    if (std::exchange(rebuildLocked_, true)) {
      rebuildDue_ = true;
      return;
    }
    buildItem();
    after(kRebuildPause, &PackagePageEx::recoverLock);
  }

  void recoverLock() {
    rebuildLocked_ = false;
    // The flag is cleared before the rebuild, which takes the lock again, so a long burst goes on
    // at one build per pause.
    if (std::exchange(rebuildDue_, false)) rebuildAllItem();
  }

  void buildItem() {
    // The open tab is noted once for the whole build, so that only the list in view is asked to
    // keep its offset.
    const auto bind = [this, shown = tabIndex()](ListView& list, size_t index) {
      const CellGrid grid{.rowLayout = "BackpackItem",
                          .slotStem = "mPosition",
                          .cellLayout = index == 0 ? "EquipmentItem" : "GoodsItem",
                          .list = {.keepOffset = index == shown}};
      index == 0 ? showPieces(list, grid) : showGoods(list, grid);
    };
    pager(*this, "mContent")
        .showLists(2, bind,
                   {.index = tabIndex(), .gap = kPageGap, .onTabChange = [this](size_t tab) { changeTab(tab); }});
  }

  void showPieces(ListView& list, const CellGrid& grid) {
    // The ids are copied into the callback, because a later read replaces those in the model while
    // cells may still be bound by their old index.
    const auto bind = [this, ids = model_.equipIds](View& cell, size_t index) {
      newEquipmentItem(cell, EquipCell(cell), "onHand", ids[index]);
    };
    ItemCell::showGrid(list, model_.equipIds.size(), bind, grid);
  }

  void showGoods(ListView& list, const CellGrid& grid) {
    // Copies the ids for the same reason as showPieces.
    const auto bind = [this, ids = model_.itemIds](View& cell, size_t index) { newGoodsItem(cell, "", ids[index]); };
    ItemCell::showGrid(list, model_.itemIds.size(), bind, grid);
  }

  bool rebuildLocked_ = false;
  // Set when a rebuild was asked for while the lock was held.
  bool rebuildDue_ = false;
};

// Called again whenever the server pushes the setting; the new page starts afresh.
std::shared_ptr<Page> makePackagePage(Game& game) {
  PackagePage_reset(game);
  if (game.use<ClientSettingManager>().isOn("IsUseNewPackagePage")) return std::make_shared<PackagePageEx>(game);
  return std::make_shared<PackagePage>(game);
}

}  // namespace

// Only stores the choice. An open page shows it at its next redraw, which the closing of the
// filter popup brings about.
void PackagePage_setFilter(Game& game, EquipClass mainClass, int subClass) {
  auto& model = game.use<PackageModel>();
  model.mainClass = mainClass;
  model.subClass = subClass;
}

void PackagePage_showItems(Game& game) {
  game.use<PackageModel>().pageType = PackageTab::GOODS;
  PageManager::changePage(game, kPageName);
}

// Assigns over the stored model instead of replacing the object, so the reference that a page
// holds stays valid.
void PackagePage_reset(Game& game) { game.use<PackageModel>() = {}; }

void MainFrame_onBackpackPageBtn(Game& game) { PageManager::changePage(game, kPageName); }

void addPackagePage(PageCatalogue& pages) { pages.add(kPageName, makePackagePage); }
