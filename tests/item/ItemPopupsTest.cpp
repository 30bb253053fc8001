// The popups that use, upgrade, exchange and pick items.
#include <fmt/core.h>

#include "item/GemCompoundManager.h"
#include "item/ItemManager.h"
#include "item/UserItemManager.h"
#include "item/pages/ConfirmUseItemPage.h"
#include "item/pages/GemSelectPage.h"
#include "item/pages/ItemInfoPage.h"
#include "item/pages/ItemSelectPage.h"
#include "protobuf/Item.pb.h"
#include "support/ClientTest.h"

namespace {

// The helpers take item ids, but the sync message and the popup go by the id of a stack in the
// bag, so each lookup passes through bagIdOf().
class ItemPopupsTest : public ClientTest {
 protected:
  // Needs an item that the bag already holds, because value() fails on an empty result.
  int bagIdOf(int itemId) { return game().use<UserItemManager>().getUserItemByItemId(itemId).value().id(); }

  // Sets the count of the stack that is already there: the push repeats its bag id, so no second
  // stack appears. The doubled braces are fmt's escape for the single ones of the protobuf text.
  void hold(int itemId, int count) {
    push(ZQ_pb::ITEM_INFO_SYNC_S,
         fmt::format("itemInfos {{ id: {} itemId: {} count: {} }}", bagIdOf(itemId), itemId, count));
  }

  // The wait lets the popup open before a test taps in it.
  void showItem(int itemId) {
    PageManager::showItemInfo(game(), bagIdOf(itemId));
    wait();
  }

  // Gives the request as sent() words it, so tests can compare plain strings.
  static std::string use(int itemId, int count) {
    return fmt::format("ITEM_USE_C itemId: {} itemCount: {}", itemId, count);
  }
};

// Each row gives an item, its count, the button to tap, the requests expected and the page left on
// top. The right button uses the whole stack up to ten: 7 of 60002 ask for 7, but 12 of 60006 ask
// for 10. Item 60005 needs ten pieces for one use, so 9 send nothing.
TEST_F(ItemPopupsTest, TheButtonDoesWhatTheItemsTypeSays) {
  const struct {
    int itemId;
    int count;
    const char* button;
    Strings requests;
    const char* pageAfter;
  } cases[] = {
      {60001, 5, "onButtonMiddle", {}, "BattlePage"},
      {63001, 5, "onButtonMiddle", {}, "BattlePage"},
      {60005, 9, "onButtonMiddle", {}, "BattlePage"},
      {60005, 10, "onButtonMiddle", {use(60005, 1)}, "BattlePage"},
      {60007, 5, "onButtonMiddle", {use(60007, 1)}, "BattlePage"},
      {60002, 7, "onButtonRight", {use(60002, 7)}, "ItemInfoPage"},
      {60006, 12, "onButtonRight", {use(60006, 10)}, "ItemInfoPage"},
      {64001, 1, "onButtonMiddle", {}, "ResListPage"},
      {50101, 1, "onButtonMiddle", {}, "GemUpgradePage"},
      {90003, 1, "onButtonMiddle", {}, "SoulStoneUpgradePage"},
      {62002, 1, "onButtonMiddle", {}, "SuitExchangePage"},
      {70005, 1, "onButtonLeft", {}, "DecisionPage"},
  };
  // With the server off no reply alters the counts that hold() sets.
  play("server off");
  for (const auto& each : cases) {
    hold(each.itemId, each.count);
    showItem(each.itemId);
    tap(each.button);
    // sent() hands over the requests made since its last call, so a row is compared with its own
    // requests alone.
    EXPECT_EQ(sent(), each.requests) << each.itemId;
    EXPECT_EQ(topPage(), each.pageAfter) << each.itemId;
    // Leaves the page a row ended on, so that the next row starts from the same place.
    play("change BattlePage");
  }
}

// Ten are held: the left button opens one, the caption turns from ten to all for the remaining 9,
// and the right button opens those. With nothing left the popup closes by itself.
TEST_F(ItemPopupsTest, AStackStaysOpenUntilItIsUsedUp) {
  hold(64003, 10);
  showItem(64003);
  EXPECT_EQ(textOf("mButtonRight"), language("@OpenTen"));
  play("tap onButtonLeft\nwait 0.1");
  EXPECT_EQ(textOf("mButtonRight"), language("@OpenAll"));
  play("tap onButtonRight\nwait 0.1");
  EXPECT_THAT(sent(), ElementsAre(use(64003, 1), use(64003, 9)));
  EXPECT_EQ(topPage(), "BattlePage");
}

TEST_F(ItemPopupsTest, MergingCountsTheShownStackNotTheFirst) {
  // Written out instead of calling hold(), which would change the stack of 60005 that the sample
  // bag already has. Stack 900 is a second one, a single piece short of the ten a merge takes.
  push(ZQ_pb::ITEM_INFO_SYNC_S, "itemInfos { id: 900 itemId: 60005 count: 9 }");
  PageManager::showItemInfo(game(), 900);
  play("wait 0\ntap onButtonMiddle");
  EXPECT_THAT(floats(), ElementsAre(language("@GodlyPieceNotEnough")));
  EXPECT_THAT(sent(), IsEmpty());
}

// The first tap just asks, with the price of 300 in the question; the request goes out after the
// confirmation.
TEST_F(ItemPopupsTest, AWordIsSoldForItsPriceAfterAYes) {
  showItem(70001);
  tap("onButtonLeft");
  EXPECT_THAT(textOf("mDecisionTex"), HasSubstr("x300"));
  tap("onConfirmation");
  EXPECT_THAT(sent(), ElementsAre("WORDS_EXHCNAGE_CYCLE_C itemId: 70001"));
}

// A failed try adds luck, here 5 of 10. The second try succeeds, so the page moves on to 50102,
// whose limit is 20, and the one-key button then asks for ten of that gem instead of 50101.
TEST_F(ItemPopupsTest, GemUpgradeBuildsUpLuckAndFollowsTheNewGem) {
  showItem(50101);
  play("tap onButtonMiddle\ntap onGemUpgradeUp\nwait 0.1");
  EXPECT_EQ(textOf("LuckyNum"), "5/10");
  EXPECT_EQ(textOf("mGold"), "Coins 10000 (own 2480000)\nRuby Lv.1 1 (own 13)");
  play("tap onGemUpgradeUp\nwait 0.1\ntap onAKeyToUpGrade\nwait 0.1");
  EXPECT_THAT(sent(), ElementsAre(use(50101, 1), use(50101, 1), use(50102, 10)));
  EXPECT_THAT(floats(),
              ElementsAre(language("@UpgradeGemFail"), language("@UpgradeGemSuccess"), language("@UpgradeGemFail")));
  EXPECT_EQ(textOf("LuckyNum"), "5/20");

  // The stack runs out first and the empty use reply follows; the page then shows no luck, still
  // against the limit of 20.
  hold(50102, 0);
  push(ZQ_pb::ITEM_USE_S);
  EXPECT_EQ(textOf("LuckyNum"), "0/20");
}

// The rows fit a price of 3 stones and 10,000 coins a time, with at most ten at once. 25 stones
// allow 8; 40 stones would allow 13, but 99,999 coins pay for 9; 90 stones stop at ten. When
// nothing can be paid for, the request still asks for 1.
TEST_F(ItemPopupsTest, SoulStonesCombineAsOftenAsBothCostsAllow) {
  const struct {
    int stones;
    int coins;
    int asked;
  } cases[] = {{25, 1'000'000, 8}, {30, 120'000, 10}, {40, 99'999, 9}, {90, 1'000'000, 10}, {2, 0, 1}};
  play("server off\nopen SoulStoneUpgradePage");
  for (const auto& [stones, coins, asked] : cases) {
    hold(90002, stones);
    play(fmt::format("push PLAYER_CONSUME_S attrInfo {{ coin: {} }}\ntap onHand1\ntap onAllSynthesis", coins));
    EXPECT_THAT(sent(), ElementsAre(use(90002, asked)));
    EXPECT_EQ(textOf("mAllSynthesis"), asked == 10 ? "Combine Ten" : "Combine All");
  }

  // The fifth stone is the highest, so the explanation takes the place of an upgrade and the
  // button is disabled.
  tap("onHand5");
  EXPECT_TRUE(isShown("mTexBG5"));
  EXPECT_TRUE(isShown("mHighestBookExplain"));
  EXPECT_FALSE(node("mSoulStoneUpgradeUpBtn").enabled);
}

// Profession 1 is selected on opening, and the tap on frame 3 changes the profId sent. Of 11
// vouchers the first tap takes 10 and the second the last one, so the third finds none and gets a
// message instead of a request.
TEST_F(ItemPopupsTest, SuitVouchersGoToTheChosenProfession) {
  hold(62002, 11);
  showItem(62002);
  tap("onButtonMiddle");
  EXPECT_TRUE(isShown("mSelected1"));
  EXPECT_EQ(textOf("mName2"), ItemManager::getNameById(game(), 62012));
  EXPECT_EQ(textOf("mAllExchange"), language("@TenExchange"));
  play("tap onFrame3\ntap onAllExchange\nwait 0.1\ntap onAllExchange\nwait 0.1\ntap onExchange");
  EXPECT_THAT(sent(), ElementsAre(use(62002, 10) + " profId: 3", use(62002, 1) + " profId: 3"));
  EXPECT_THAT(floats(), Contains(language("@GodlyPieceNotEnough")));
}

TEST_F(ItemPopupsTest, APieceTakesOneGemOfEachQuality) {
  // The piece, the slot and the qualities already set in it are handed over before the page opens.
  // Row 1 has the quality of 50101 and is refused, while row 9 is accepted and closes the page.
  GemSelectPage_setEquipIdAndPos(game(), PieceId{1005}, 2, {ItemManager::getQualityById(game(), 50101)});
  play("server off\nopen GemSelectPage\ntap onHand GoodsItem 1");
  EXPECT_THAT(floats(), ElementsAre(language("@SameQualityGemSelected")));
  tap("onHand", "GoodsItem", 9);
  EXPECT_THAT(sent(), ElementsAre("EQUIP_STONE_DRESS_C equipId: 1005 punchPos: 2 stoneId: 50406"));
  EXPECT_EQ(topPage(), "BattlePage");
}

// Picking a gem here sends no use request to check, so the choice is read from the manager.
TEST_F(ItemPopupsTest, TheWorkshopsPickerOffersOnlyItsLevels) {
  play("open ItemListPage");
  EXPECT_THAT(column("mNumber", "GoodsItem"), ElementsAre("x6", "x2", "x3", "x4", "x1"));
  tap("onHand", "GoodsItem", 3);
  EXPECT_EQ(game().use<GemCompoundManager>().nowSelectGem, 50204);
}

// The rows are in order of id, not in the order passed: row 1 is 70001 and row 2 is 70002, which
// starts out chosen. Tapping the chosen row clears it, giving nullopt, and of two taps the last
// one counts.
TEST_F(ItemPopupsTest, TheSelectionListHandsBackOneItemOrNone) {
  std::vector<std::optional<int>> answers;
  const auto choose = [&](std::initializer_list<int> rows, std::string_view button) {
    ItemSelectPage_setOptions(game(), {70003, 70001, 70002}, 70002, [&](auto itemId) { answers.push_back(itemId); });
    play("open ItemSelectPage");
    for (const int row : rows) tap("onChoiceBtn", "Act_Mid-autumnPropChoiceContent", row);
    tap(button);
  };
  choose({}, "onConfirmation");
  choose({2}, "onConfirmation");
  choose({3, 1}, "onConfirmation");
  choose({1}, "onClose");
  // No options are set this time, and the earlier callback is gone, so confirming adds no fourth
  // answer. Closing the list before this added none either.
  play("open ItemSelectPage\ntap onConfirmation");
  EXPECT_THAT(answers, ElementsAre(70002, std::nullopt, 70001));
}

TEST_F(ItemPopupsTest, TheUseQuestionUsesOneOnYesAndIsThenForgotten) {
  for (const char* button : {"onCancel", "onUse"}) {
    PageManager::confirmUseItem(game(), "Ticket", "Use one?", 60002);
    wait();
    tap(button);
  }
  // Opened without a question, the page has an empty title and its yes button sends nothing, so
  // the single request below comes from the second round of the loop.
  play("wait 0.1\nopen ConfirmUseItemPage");
  EXPECT_EQ(textOf("mTitle"), "");
  tap("onUse");
  EXPECT_THAT(sent(), ElementsAre(use(60002, 1)));
}

}  // namespace
