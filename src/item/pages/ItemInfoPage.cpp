/*
 * Shows one bag entry with the one or two actions that its item type allows. A table maps types to
 * buttons, and each button carries a plain function of game and item id, so the page can run it
 * without knowing the type. The entry id is stored before the push; drawing resolves it to an item
 * id, which then selects the table row. Each ITEM_USE_S reply redraws the buttons, or closes the
 * page once none of the item is left.
 */
#include "item/pages/ItemInfoPage.h"

#include <algorithm>

#include "activity/ActivityPage.h"
#include "activity/exchange/ExchangePages.h"
#include "config/GameConfig.h"
#include "config/ResourceTables.h"
#include "dialogs/DecisionPage.h"
#include "item/ItemCell.h"
#include "item/ItemManager.h"
#include "item/ItemOprHelper.h"
#include "item/UserItemManager.h"
#include "item/pages/GemUpgradePage.h"
#include "item/pages/SuitExchangePage.h"
#include "protobuf/Const_pb.h"
#include "protobuf/Item.pb.h"
#include "reward/ResourcePages.h"
#include "runtime/Page.h"

namespace {

constexpr const char* kPageName = "ItemInfoPage";

void doNothing(Game&, int) {}

void useOne(Game& game, int itemId) { ItemOprHelper::useItem(game, itemId); }

void openGift(Game& game, int itemId) {
  // Nothing is used yet at this point: the gift popup receives the use as a callback.
  PageManager::showGiftPackage(game, itemId, [&game, itemId] { useOne(game, itemId); });
}

void upgradeGem(Game& game, int itemId) {
  GemUpgradePage_setItemId(game, itemId);
  PageManager::pushPage(game, "GemUpgradePage");
}

void compoundSoulStone(Game& game, int itemId) {
  // SoulStoneUpgradePage has no setter of its own and reads its stone from ItemManager, so the
  // selection must be made before the push.
  ItemManager::setNowSelectItem(game, itemId);
  PageManager::pushPage(game, "SoulStoneUpgradePage");
}

void exchangeSuit(Game& game, int itemId) {
  SuitExchangePage_setItemId(game, itemId);
  PageManager::pushPage(game, "SuitExchangePage");
}

void exchangeSpecialWord(Game& game, int itemId) {
  WordExchangeRewardPage_setItemId(game, itemId);
  PageManager::pushPage(game, "WordExchangeRewardPage");
}

void jumpToActivity(Game& game, int itemId) {
  const int activityId = ItemManager::getItemCfgById(game, itemId).jumpPage;
  // A jumpPage of 0 names no destination, and the press then only closes the popup.
  if (activityId != 0) PageManager::showActivity(game, activityId);
}

// Asks before recycling and fills the gain into the message. The item id is captured by value,
// because the info page closes itself right after the press, before the player answers.
void offerRecycling(Game& game, int itemId, std::string_view titleKey, std::string_view messageKey,
                    const Rewards& gain) {
  PageManager::showConfirm(game, common::getLanguageString(game, titleKey),
                           common::getLanguageString(game, messageKey, ResManagerForScript::getResStr(game, gain)),
                           onYes([&game, itemId] { ItemOprHelper::recycleItem(game, itemId); }));
}

void sellWord(Game& game, int itemId) {
  // The price is wrapped as a coin reward so that the message can render it like any other gain.
  const Reward price{Reward::kPlayerAttr, Const_pb::COIN, ItemManager::getPriceById(game, itemId)};
  offerRecycling(game, itemId, "@SellItemTitle", "@SellItemMsg", {price});
}

void recycleSpecialWord(Game& game, int itemId) {
  offerRecycling(game, itemId, "@RecycleTitle", "@RecycleMsg",
                 ConfigManager::getRewardById(game, GameConfig::WordRecycleRewardId));
}

// The defaults matter: a button given only a caption does nothing but close the page. Plain
// function pointers, unlike std::function, let the whole table be constexpr.
struct ItemButton {
  std::string_view captionKey;
  void (*press)(Game&, int itemId) = doNothing;
  bool staysOpen = false;
  // How large the shown stack must be, whatever else of the item the bag holds.
  int piecesNeeded = 0;
};

struct ItemButtons {
  int type;
  // In the middle when it is alone, else on the left.
  ItemButton first;
  std::optional<ItemButton> second = {};
};

// Merging is a single use of the fragment, allowed only when the shown stack has enough pieces.
constexpr ItemButton kMerge{"@MergeFragment", useOne, false, GameConfig::Count::PieceToMerge};
constexpr ItemButton kOpenOne{"@OpenOne", useOne, true};
constexpr ItemButton kOpenTen{"@OpenTen", ItemOprHelper::useTenItem, true};

// The first row also serves every type that has none.
constexpr ItemButtons type2BtnName[] = {
    {Const_pb::NORMAL, {"@Cancel"}},
    {Const_pb::FRAGMENT, kMerge},
    {Const_pb::GEM, {"@UpgradeGems", upgradeGem}},
    {Const_pb::GIFT, {"@Open", openGift}},
    {Const_pb::GEM_PACKAGE, kOpenOne, kOpenTen},
    {Const_pb::WORDS_EXCHANGE_NORMAL, {"@Recycle", sellWord}, ItemButton{"@Exchange", jumpToActivity}},
    {Const_pb::WORDS_EXCHANGE_SPECIAL, {"@Recycle", recycleSpecialWord}, ItemButton{"@Exchange", exchangeSpecialWord}},
    {Const_pb::BOSS_CHALLENGE_TIMES, kOpenOne, kOpenTen},
    {Const_pb::LUCK_TREASURE, kOpenOne, kOpenTen},
    {Const_pb::SOUL_STONE, {"@Compound", compoundSoulStone}},
    {Const_pb::ELITE_MAP_BOOK, kOpenOne, kOpenTen},
    {Const_pb::ALLOANCE_VITALITY_PILL, {"@Use", useOne}},
    {Const_pb::SUIT_FRAGMENT, kMerge},
    {Const_pb::EQUIP_EXCHANGE, {"@SuitExchange", exchangeSuit}},
    {Const_pb::EXPEDITION_ARMORY, {"@GoExpedition", jumpToActivity}},
};

class ItemInfoPage final : public Page {
 public:
  explicit ItemInfoPage(Game& game) : Page(game, kPageName, {.layoutFile = "BackpackGoodsInfoPopUp"}) {
    on("onClose", &ItemInfoPage::close);
    on("onButtonMiddle", [this] { press(buttons().first); });
    on("onButtonLeft", [this] { press(buttons().first); });
    // Without a second button the press falls to a default one, which just closes the page.
    on("onButtonRight", [this] { press(buttons().second.value_or(ItemButton{})); });
    // Counts the item over the whole bag, not the shown entry alone, to decide whether the page
    // stays.
    on(ZQ_pb::ITEM_USE_S, [this] { owned() > 0 ? drawButtons() : close(); });
  }

  void setUserItemId(int64_t userItemId) { userItemId_ = userItemId; }

 private:
  void onEnter() override {
    drawButtons();
    // An entry without an item id gives 0; there is then no picture or description to draw.
    if (itemId_ == 0) return;
    const auto item = ItemCell::show(*this, {Reward::kTool, itemId_, 1});
    const std::string description = item ? item->describe : "";
    setText({{"mNumber", ""},
             {"mGoodsInfoTex", common::stringAutoReturn(description, GameConfig::LineWidth::ItemDescribe)}});
  }

  Item_pb::ItemInfo entry() const { return game().use<UserItemManager>().getUserItemById(userItemId_); }
  int owned() const { return game().use<UserItemManager>().getCountByItemId(itemId_); }

  // Looks the row up afresh on each call from itemId_, so that field must be current. A type
  // missing from the table gets the first row, whose button only closes.
  const ItemButtons& buttons() const {
    const int type = ItemManager::getItemCfgById(game(), itemId_).type;
    const auto* row = std::ranges::find(type2BtnName, type, &ItemButtons::type);
    return row == std::end(type2BtnName) ? type2BtnName[0] : *row;
  }

  void drawButtons() {
    // Has to come before buttons(), which chooses the row by this id.
    itemId_ = entry().itemid();
    const auto& [type, first, second] = buttons();
    setVisible({{"mButtonMiddleNode", !second}, {"mButtonDoubleNode", second.has_value()}});
    if (!second) return setText("mButtonMiddle", text(first.captionKey));

    // Only the open-ten button changes its caption, and only below a full batch: owning exactly
    // kBatch still reads "@OpenTen". Comparing captions tells it from the other right-hand
    // buttons, such as "@Exchange".
    const bool opensAll = second->captionKey == kOpenTen.captionKey && owned() < ItemOprHelper::kBatch;
    setText(
        {{"mButtonLeft", text(first.captionKey)}, {"mButtonRight", text(opensAll ? "@OpenAll" : second->captionKey)}});
  }

  void press(const ItemButton& button) {
    // Suppose 30 pieces are needed and the bag holds stacks of 20 and 15: the shown stack of 20 is
    // refused although the total is 35. Buttons with the default need of 0 pass even with an empty
    // entry.
    const bool lackInfo = entry().count() < button.piecesNeeded;
    if (lackInfo) {
      notify("@GodlyPieceNotEnough");
    } else {
      button.press(game(), itemId_);
    }
    // Reached after a refusal too, so a merge button with too few pieces shows the notice and
    // still closes the page.
    if (!button.staysOpen) close();
  }

  int64_t userItemId_ = 0;
  int itemId_ = 0;
};

}  // namespace

void PageManager::showItemInfo(Game& game, int64_t userItemId) {
  // The id goes in before the push, because onEnter already reads the entry.
  ItemInfoPage_setItemId(game, userItemId);
  pushPage(game, kPageName);
}

void ItemInfoPage_setItemId(Game& game, int64_t userItemId) { game.use<ItemInfoPage>().setUserItemId(userItemId); }

void addItemInfoPage(PageCatalogue& pages) { pages.add<ItemInfoPage>(kPageName); }
