/*
 * Shows a resource in detail or the contents of a pack. showResInfo chooses between the two: a
 * tool that holds other items goes to the pack list, everything else to the detail popup. Either
 * way the content is first stored in the page object and the page is pushed after that, because it
 * draws what it finds on entering.
 */
#include "reward/ResourcePages.h"

#include "config/GameConfig.h"
#include "item/ItemCell.h"
#include "item/ItemManager.h"
#include "protobuf/Const_pb.h"
#include "reward/GoodsViewPage.h"
#include "runtime/Page.h"
#include "ui/RewardSlots.h"

namespace {

class ResInfoPage final : public Page {
 public:
  explicit ResInfoPage(Game& game) : Page(game, "ResInfoPage", {.layoutFile = "BackpackGoodsInfoPopUp"}) {
    on("onButtonMiddle", &ResInfoPage::close);
    on("onClose", &ResInfoPage::close);
  }

  // Stays as it is after the popup closes, so it has to be set before each push.
  Reward itemInfo;

 private:
  void onEnter() override { drawResourceDetail(*this, itemInfo); }
};

struct PackContents {
  Rewards list;
  std::function<void()> callback;
  std::string titleKey = "@PackageTitle";
};

class ResListPage final : public Page {
 public:
  explicit ResListPage(Game& game) : Page(game, "ResListPage", {.layoutFile = "GeneralDecisionPopUp3"}) {
    on("onConfirmation", &ResListPage::confirm);
    on("onClose", &ResListPage::close);
  }

  PackContents contents;

 private:
  void onEnter() override {
    setText("mTitle", text(contents.titleKey));
    // The cells draw from their own copy, since the contents are reset on leaving and may be
    // replaced by the confirm callback.
    ItemCell::showGrid(list("mContent"), contents.list.size(), [rewards = contents.list](View& cell, size_t index) {
      ItemCell::show(cell, rewards[index]);
      ItemCell::markOwn(cell);
    });
  }

  // Also drops the callback with all that it captured and puts the default title back.
  void onExit() override { contents = {}; }

  // The close button does not come through here, so it closes the popup without the callback.
  void confirm() {
    // A copy, since the callback may set another list.
    if (const auto callback = contents.callback) callback();
    close();
  }
};

}  // namespace

void PageManager::showResInfo(Game& game, int itemType, int itemId, std::int64_t itemCount) {
  // The main type is tested first because the id is looked up as an item id, which it is only for
  // a tool.
  const bool isTool = ResManagerForScript::getResMainType(game, itemType) == Const_pb::TOOL;
  // The contents popup has no place for the item count, so the count is dropped on this way.
  if (isTool && !ItemManager::getContainCfg(game, itemId).empty()) return showGiftPackage(game, itemId);
  ResInfoPage_setItemInfo(game, itemType, itemId, itemCount);
  pushPage(game, "ResInfoPage");
}

void PageManager::showGiftPackage(Game& game, int itemId, std::function<void()> callback) {
  Rewards contents = ItemManager::getContainCfg(game, itemId);
  // Leaves before anything is stored, so the callback is dropped uncalled and a list set earlier
  // stays.
  if (contents.empty()) return;
  ResListPage_setList(game, std::move(contents), std::move(callback));
  pushPage(game, "ResListPage");
}

void ResInfoPage_setItemInfo(Game& game, int type, int itemId, std::int64_t count) {
  game.use<ResInfoPage>().itemInfo = {type, itemId, count};
}

// Replaces list, callback and title together, so that nothing of an earlier pack mixes with the
// new one.
void ResListPage_setList(Game& game, Rewards list, std::function<void()> callback, std::string titleKey) {
  game.use<ResListPage>().contents = {std::move(list), std::move(callback), std::move(titleKey)};
}

void drawResourceDetail(View& popup, const Reward& resource) {
  popup.setVisible({{"mButtonMiddleNode", true}, {"mButtonDoubleNode", false}});
  popup.setText({{"mButtonMiddle", popup.text("@Cancel")}, {"mNumber", ""}});
  // Stops only after the button is set up and the count blanked, so a popup of type 0 can still be
  // closed.
  if (resource.type == 0) return;
  // A resource that cannot be resolved leaves the description as it was.
  if (const auto info = NodeHelper::fillResource(popup, resource, {.frameNode = "mHand"})) {
    popup.setText("mGoodsInfoTex", common::stringAutoReturn(info->describe, GameConfig::LineWidth::ItemDescribe));
  }
}

void addResourcePages(PageCatalogue& pages) {
  pages.add<ResInfoPage>("ResInfoPage");
  pages.add<ResListPage>("ResListPage");
  addGoodsShowListPage(pages);
}
