/*
 * Plays through the equipment pages: the doll, the detail popup and the pages that sell, enhance,
 * refine, socket, swallow, inherit, fuse, smelt, forge, evolve and decompose pieces. Tests
 * normally go through a piece's popup to the operation, tap, and compare the requests sent and
 * what is drawn. By default the sample server answers; with the server off, a test pushes replies
 * itself to control when a success or refusal arrives. Requests and floating lines are consumed as
 * they are read, so each check covers what happened since the previous one.
 */
#include <functional>

#include "config/GameConfig.h"
#include "equip/EquipCell.h"
#include "equip/EquipTest.h"
#include "equip/pages/EquipInfoPage.h"
#include "host/scene/Layout.h"
#include "host/scene/ScrollView.h"
#include "player/ViewPlayerInfo.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "runtime/Page.h"

namespace {

constexpr const char* kRow = "EquipmentSelectContent";
constexpr const char* kRefusal = "zqCode: 0 errCode: 11 errFlag: 0";

class EquipPages : public EquipTest {
 protected:
  void showPiece(int id, std::optional<int64_t> roleId = {}) {
    PageManager::showEquipInfo(game(), PieceId{id}, roleId);
    wait();
  }

  void operate(int id, std::string_view event) {
    showPiece(id);
    tap(event);
  }

  // Taps, and lets the sample server answer.
  void ask(std::string_view event) {
    tap(event);
    wait(0.1);
  }

  void choose(int row) {
    tap("onChocice", kRow, row);
    tap("onConfirmation");
  }

  void expectRefusal(std::string_view event, std::string_view key) {
    // Earlier lines and requests are discarded first, so the checks below concern this press
    // alone: one message, and nothing sent.
    floats();
    sent();
    tap(event);
    EXPECT_THAT(floats(), ElementsAre(language(key)));
    EXPECT_THAT(sent(), IsEmpty());
  }

  void openSmelter() { play("tap onMainPageBtn\ntap onMainRefining\nwait 0.1"); }

  // Gives row numbers counted from one, as tap expects them.
  std::vector<int> tickedRows() {
    std::vector<int> rows;
    for (int row = 1; row <= rowCount(kRow); ++row) {
      if (node("mChocice", kRow, row).selected) rows.push_back(row);
    }
    return rows;
  }
};

TEST_F(EquipPages, ABetterWeaponIsNoticedAndPutOnFromTheDoll) {
  tap("onEquipmentPageBtn");
  sync("id: 2001 equipId: 601055 score: 1876");
  wait();
  EXPECT_TRUE(isShown("mMainHandPoint"));
  EXPECT_FALSE(isShown("mMainHandHintNode"));
  EXPECT_EQ(textOf("mMainHandLvNum"), "+8");

  tap("onMainHand");
  // Opening the slot is enough to clear its mark, before the better weapon is put on.
  EXPECT_FALSE(isShown("mMainHandPoint"));
  tap("onChange");
  EXPECT_THAT(column("RefningPromptTex", kRow), ElementsAre("", "", language("@HighLevelToEquip")));
  EXPECT_FALSE(node("mEquipmentBtn", kRow, 3).enabled);
  tap("onEquipment", kRow, 1);
  wait(0.1);
  // The slot was occupied, so the request is a swap with type 3. Below, taking the helmet off
  // sends type 2 and putting it into the empty slot type 1.
  EXPECT_THAT(sent(), ElementsAre("EQUIP_DRESS_C equipId: 2001 roleId: 1 type: 3"));
  EXPECT_EQ(topPage(), "EquipmentPage");
  EXPECT_EQ(textOf("mMainHandLvNum"), "+0");

  tap("onHelmet");
  ask("onTakeOff");
  EXPECT_EQ(node("mHelmetPic").image, GameConfig::Image::ClickToSelect);
  tap("onHelmet");
  // With nothing worn there is no piece to compare, so the panel for it is hidden and the list
  // stands alone.
  EXPECT_FALSE(isShown("mEquipmentContentNode"));
  tap("onEquipment", kRow, 1);
  EXPECT_THAT(sent(), ElementsAre("EQUIP_DRESS_C equipId: 1001 roleId: 1 type: 2",
                                  "EQUIP_DRESS_C equipId: 1001 roleId: 1 type: 1"));
}

TEST_F(EquipPages, ALongPieceOnTopGrowsItsPanelWithRoomBelowAtTheListsExpense) {
  // The upper frame's room beside its text, and its height with the lower frame's and with the list's.
  const auto measure = [this] {
    const Page& page = game().use<PageCatalogue>().page("EquipSelectPage");
    const float frame = page.node("mBG01").contentSize().height;
    return std::array{frame - page.node<ScrollView>("mContent").viewSize().height,
                      frame + page.node("mBG02").contentSize().height,
                      frame + page.node<ScrollView>("mBackpackContent2").viewSize().height};
  };
  play("tap onEquipmentPageBtn\ntap onMainHand\ntap onChange");
  const auto fitting = measure();
  play("close EquipSelectPage\nclose EquipInfoPage\ntap onFinger\ntap onInherit\ntap onAnotherHand");
  const auto grown = measure();
  // The longer text gains room below it, while both sums stay equal: whatever the upper frame
  // gains is taken from the lower frame and from the list's view.
  EXPECT_EQ(grown[0], fitting[0] + GameConfig::Margin::EquipSelectBottom + 10);
  EXPECT_EQ(grown[1], fitting[1]);
  EXPECT_EQ(grown[2], fitting[2]);
}

TEST_F(EquipPages, TheDetailPopupOffersWhatAPieceAllows) {
  const Strings buttons{
      "mChangeNode",    "mRefinementNode",       "mGodEquipmentGobbleUpNode", "mGodEquipmentFusionNode",
      "mEvolutionNode", "mSuitDecompositionNode"};
  // Each letter stands for the button at the same place in the list above. For piece 2019,
  // "-xxx--" means that refining, swallowing and fusion are offered, while changing, evolution and
  // decomposition are not.
  const std::pair<int, std::string> cases[] = {{2011, "------"}, {1004, "xxx-xx"}, {2019, "-xxx--"}, {2026, "-x---x"}};
  for (const auto& [id, expected] : cases) {
    showPiece(id);
    std::string shown;
    for (const std::string& button : buttons) shown += isShown(button) ? "x" : "-";
    EXPECT_EQ(shown, expected) << id;
    tap("onClose");
  }
}

TEST_F(EquipPages, SellingSparesGodlyPiecesAndGems) {
  for (const auto& [id, key] : {std::pair{2018, "@CanNotSellGodly"}, {2005, "@SelectedEquipHasGem"}}) {
    showPiece(id);
    expectRefusal("onTakeOff", key);
    tap("onClose");
  }
  // For a piece in the bag the take-off button sells. The white one sold here is gone before the
  // batch page counts the remaining three.
  operate(2011, "onTakeOff");
  play("wait 0.1\nopen BatchSellEquipPage");
  EXPECT_EQ(textOf("mWhiteEquipment"), "White (3)");
  ask("onWhiteSellOut");
  EXPECT_THAT(sent(), ElementsAre("EQUIP_SELL_C equipId: 2011", "EQUIP_SELL_C quality: 1"));
  play("open EquipFilterPage");
  EXPECT_EQ(textOf("mWhiteEquipment"), "White (0)");
  EXPECT_EQ(textOf("mFinger"), "Ring (4)");
}

TEST_F(EquipPages, AMercenarysPieceActsForItAndAViewedOneForNobody) {
  showPiece(1205, 3);
  tap("onChange");
  tap("onEquipment", kRow, 1);
  // The role given when the popup opened must reach the request, although the list was opened in
  // between.
  EXPECT_THAT(sent(), ElementsAre("EQUIP_DRESS_C equipId: 2003 roleId: 3 type: 3"));
  play("wait 0.1\nclose EquipInfoPage");

  Snapshot_pb::PlayerSnapshotInfo snapshot;
  // The viewed piece has the id of one that the hero owns. The name shown must come from the
  // snapshot, also after a reply about dressing arrives.
  snapshot.add_equipinfo()->set_id(1001);
  snapshot.mutable_equipinfo(0)->set_equipid(602057);
  game().use<ViewPlayerInfo>().setCSInfo(snapshot);
  PageManager::viewEquipInfo(game(), PieceId{1001});
  push(ZQ_pb::EQUIP_DRESS_S);
  EXPECT_EQ(textOf("mEquipmentName"), "Lv.60 True Windrunner Bow");
  EXPECT_TRUE(isShown("mStar"));
  EXPECT_FALSE(isShown("mEnhanceNode") || isShown("mUnloadNode"));
}

TEST_F(EquipPages, EnhancingComparesTheCostWithTheBalanceAtThePress) {
  pushBalance("coin: 5");
  operate(1001, "onEnhance");
  // The shortage is marked by colour while the button still works: pressing it opens a question
  // instead of sending.
  EXPECT_EQ(node("mGold").color, GameConfig::Color::Lack);
  tap("onEnhance");
  EXPECT_EQ(topPage(), "DecisionPage");
  tap("onCancel");

  // The popup is already open when the new balance arrives. The press must use this balance and
  // not the one known at opening.
  pushBalance("coin: 9000000");
  ask("onEnhance");
  EXPECT_THAT(sent(), ElementsAre("EQUIP_ENHANCE_C equipId: 1001"));
  EXPECT_EQ(textOf("mLvNum"), "+9");

  push(ZQ_pb::ITEM_INFO_SYNC_S, "itemInfos { id: 10 itemId: 60001 count: 1 }");
  expectRefusal("onEnhance", "@EnhanceEliteNotEnough");
  // At strength 15 the page replaces its usual controls with the notice that the highest level is
  // reached.
  sync("id: 1001 equipId: 600016 strength: 15");
  push(ZQ_pb::EQUIP_ENHANCE_S);
  EXPECT_TRUE(isShown("mEnhanceHighest") && !isShown("mEnhanceCommon"));
}

TEST_F(EquipPages, RefiningKeepsTwoAttributesUnlocked) {
  operate(1001, "onRefinement");
  // Locks 4 and 2 are accepted. The third would leave one attribute unlocked, so it is refused and
  // mLock1 stays hidden.
  play("tap onChoiceBtn4\ntap onChoiceBtn2\ntap onChoiceBtn1");
  EXPECT_FALSE(isShown("mLock1"));
  EXPECT_THAT(textOf("mSeniorSuccinct"), HasSubstr(" 100 "));

  const std::string before = textOf("mAttribute3");
  ask("onSeniorRefinement");
  // The locks are sent in ascending order, whatever the order in which they were ticked.
  EXPECT_THAT(sent(), ElementsAre("EQUIP_SUPER_BAPTIZE_C equipId: 1001 lockAttributeTypes: 2 lockAttributeTypes: 4"));
  EXPECT_NE(textOf("mAttribute3"), before);
  EXPECT_TRUE(isShown("mLock2"));

  // Plain refining knows no locks. The first press merely clears them, so that the player sees it,
  // and the second sends the request.
  tap("onRefinement");
  EXPECT_FALSE(isShown("mLock2"));
  EXPECT_THAT(sent(), IsEmpty());
  tap("onRefinement");
  EXPECT_THAT(sent(), ElementsAre("EQUIP_BAPTIZE_C equipId: 1001"));
}

TEST_F(EquipPages, SocketsArePunchedInOrderAndEmptiedAtATap) {
  operate(1005, "onCameoIncrustation");
  // Socket 4 cannot be opened before socket 3, so the question names socket 3.
  tap("onGemHand4");
  EXPECT_THAT(shownText(), HasSubstr("Punch socket 3"));
  play("back\ntap onGemHand3");
  ask("onConfirmation");
  EXPECT_EQ(node("mGemPic3").image, GameConfig::Image::ClickToSelect);
  ask("onFastUnload");
  // Position -1 empties all sockets at once, while a tap on a single gem names its own position.
  EXPECT_THAT(sent(),
              ElementsAre("EQUIP_PUNCH_C equipId: 1005 punchPos: 3", "EQUIP_STONE_UNDRESS_C equipId: 1005 pos: -1"));
  expectRefusal("onFastUnload", "@NoneEmbeded");

  // The second socket carries no gemItemId and therefore counts as not punched. An open but empty
  // one would carry a gemItemId of 0.
  sync("id: 1005 equipId: 601054 gemInfos { pos: 1 gemItemId: 50104 } gemInfos { pos: 2 }");
  push(ZQ_pb::EQUIP_PUNCH_S);
  EXPECT_EQ(textOf("mGemName2"), language("@ClickToPunch"));
  tap("onGemHand1");
  EXPECT_THAT(sent(), ElementsAre("EQUIP_STONE_UNDRESS_C equipId: 1005 pos: 1"));
}

TEST_F(EquipPages, TheGemPopupActsOnTheSocketsAsDrawn) {
  operate(1005, "onCameoIncrustation");
  play("server off");
  // The sync changes every one of the three sockets but does not redraw the popup. The presses
  // must still follow what the player sees: a gem in the first, an open second and a closed third.
  sync(
      "id: 1005 equipId: 601054 gemInfos { pos: 1 gemItemId: 0 } gemInfos { pos: 2 gemItemId: 50104 } "
      "gemInfos { pos: 3 gemItemId: 0 }");
  sent();
  const std::pair<const char*, const char*> presses[] = {
      {"onGemHand1", "EquipEmbedPage"}, {"onGemHand2", "GemSelectPage"}, {"onGemHand3", "DecisionPage"}};
  for (const auto& [event, page] : presses) {
    tap(event);
    EXPECT_EQ(topPage(), page) << event;
    if (topPage() != "EquipEmbedPage") play("back");
  }
  EXPECT_THAT(sent(), ElementsAre("EQUIP_STONE_UNDRESS_C equipId: 1005 pos: 1"));

  sync("id: 1005 equipId: 601054 gemInfos { pos: 1 gemItemId: 0 }");
  push(ZQ_pb::EQUIP_STONE_UNDRESS_S);
  // The reply has drawn an empty socket, and this later gem is not drawn yet. Unloading is
  // therefore refused, although the data already holds a gem.
  sync("id: 1005 equipId: 601054 gemInfos { pos: 1 gemItemId: 50104 }");
  expectRefusal("onFastUnload", "@NoneEmbeded");
}

TEST_F(EquipPages, SwallowingTakesTheBestPiecesThenStonesAndSendsOnce) {
  operate(1002, "onGobbleUp");
  EXPECT_EQ(textOf("mGodEquipmentLevel01"), "Lv 1");
  expectRefusal("onGobbleUp", "@PlzSelectGodlyEquip");

  // The second press comes while the first request is unanswered and must send nothing. After the
  // refusal the same choice can be sent again; after success it is cleared, and the cost reads
  // "--".
  play("server off\ntap onAutomaticScreening\ntap onBHand\ntap onGobbleUp\ntap onGobbleUp");
  const std::string request =
      "EQUIP_SWALLOW_C equipId: 1002 swallowedEquipId: 2018 swallowedEquipId: 2020 swallowedItemId: 60008 "
      "swallowedItemId: 60008 swallowedItemId: 60008";
  EXPECT_THAT(sent(), ElementsAre(request));
  push(ZQ_pb::ERROR_CODE, kRefusal);
  tap("onGobbleUp");
  EXPECT_THAT(sent(), ElementsAre(request));
  push(ZQ_pb::EQUIP_SWALLOW_S);
  EXPECT_EQ(textOf("mGold"), "--");
}

TEST_F(EquipPages, TheListTicksOnlyWhatItWasGiven) {
  operate(1002, "onGobbleUp");
  tap("onAHand");
  // Row 5 is tapped twice, which ticks and unticks it.
  for (const int row : {2, 5, 7, 10, 5}) tap("onChocice", kRow, row);
  EXPECT_EQ(tickedRows(), (std::vector{2, 7, 10}));
  // The first tap on the filled cell empties it, and the second opens the list again with the
  // remaining choice ticked.
  play("tap onConfirmation\ntap onAHand\ntap onAHand");
  EXPECT_EQ(tickedRows(), (std::vector{1, 10})) << "one unit of dust is left, and the piece";

  play("tap onClose\ntap onClose\ntap onInherit\ntap onAnotherHand");
  // The choice made for swallowing must not appear in the list opened for inheriting. That list
  // takes one piece, so a tick hides the other boxes until it is removed.
  EXPECT_THAT(tickedRows(), IsEmpty());
  tap("onChocice", kRow, 2);
  EXPECT_FALSE(node("mChociceNode", kRow, 1).visible) << "the list is full";
  tap("onChocice", kRow, 2);
  EXPECT_TRUE(node("mChociceNode", kRow, 1).visible);
}

TEST_F(EquipPages, InheritingCanBeTriedAgainAfterARefusalButNotAfterSuccess) {
  operate(2020, "onInherit");
  expectRefusal("onInherit", "@PlzSelectExtendTarget");
  tap("onAnotherHand");
  EXPECT_THAT(column("mName", kRow), ElementsAre("", language("@MainRole"), "", ""));
  choose(2);

  play("server off\ntap onInherit");
  push(ZQ_pb::ERROR_CODE, kRefusal);
  play("tap onInherit\nfail packet\ntap onInherit");
  // One request each for the first try, the try after the refusal and the try after the failed
  // packet. The lock on repeated presses has to be released on both kinds of failure.
  EXPECT_EQ(sent(), Strings(3, "EQUIP_EXTEND_C equipId: 2020 extendedEquipId: 1008"));

  push(ZQ_pb::EQUIP_EXTEND_S);
  // A refusal that arrives after the success must not unlock the page: neither button may send or
  // open anything now.
  push(ZQ_pb::ERROR_CODE, kRefusal);
  play("tap onInherit\ntap onAnotherHand");
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_EQ(topPage(), "EquipExtendPage");
}

TEST_F(EquipPages, FusionNeedsAPartnerAndReputation) {
  pushBalance("reputationValue: 1");
  operate(2019, "onGodEquipmentFusion");
  expectRefusal("onFusion", "@PlzSelectCompoundSource");
  tap("onAHand");
  choose(2);
  EXPECT_THAT(textOf("mAddAttribute"), testing::EndsWith("%\nCoin find +2.0%"));
  expectRefusal("onFusion", "@ReputationNotEnough");

  pushBalance("reputationValue: 2000");
  ask("onFusion");
  // The partner picked from the list is the source, and the piece whose popup was opened is the
  // target.
  EXPECT_THAT(sent(), ElementsAre("EQUIP_COMPOUND_C fromEquipId: 2018 toEquipId: 2019"));
  EXPECT_FALSE(isShown("mNeedNode"));
  // Opening the list and closing it without a choice must not bring back the pieces of the
  // finished fusion.
  play("tap onAHand\ntap onClose");
  for (const char* cell : {"mAPic", "mBPic"}) EXPECT_EQ(node(cell).image, GameConfig::Image::ClickToSelect) << cell;
  expectRefusal("onFusion", "@PlzSelectCompoundSource");
}

TEST_F(EquipPages, SmeltingAsksAboutOrangeThenAboutHighLevelPieces) {
  sync("id: 9000 equipId: 800015 score: 1");
  openSmelter();
  sent();
  // The smelter opens already filled. Five taps empty five cells, and the sixth, on a cell now
  // empty, opens the list.
  play("tap onAHand\ntap onBHand\ntap onCHand\ntap onDHand\ntap onEHand\ntap onAHand");
  choose(17);
  play("tap onRefining\ntap onConfirmation");
  // This is the second question, put after the first was confirmed. Declining it must stop the
  // smelting as a whole.
  EXPECT_THAT(shownText(), HasSubstr("grow into"));
  tap("onCancel");
  EXPECT_THAT(sent(), IsEmpty());

  play("server off\ntap onRefining\ntap onConfirmation\ntap onConfirmation");
  // The request waits for both confirmations and names two pieces: the chosen one and one left
  // from the automatic filling.
  EXPECT_THAT(sent(), ElementsAre(testing::MatchesRegex("EQUIP_SMELT_C equipId: 20.. equipId: 9000")));
  EXPECT_EQ(topPage(), "MeltPage");
  push(ZQ_pb::EQUIP_SMELT_S, "gemUndress: 1");
  EXPECT_EQ(textOf("mALv"), "Lv20") << "filled again, the poorest first";
  wait(1.6);
  EXPECT_THAT(floats(), Contains(language("@GemAutoUnloaded")));
}

TEST_F(EquipPages, TheForgesOfferIsAskedForOnceForEachPlayer) {
  openSmelter();
  play("tap onClose\nopen MeltPage\ntap onBuildingEquipment");
  ask("onRefresh");
  EXPECT_EQ(textOf("mEquipmentName"), "Lv.60 Mythic Runic Sword");
  ask("onRefresh");
  EXPECT_EQ(textOf("mEquipmentName"), "Godly Dust");
  tap("onRefresh");
  ask("onConfirmation");
  pushBalance("smeltValue: 1749");
  const std::string refresh = "EQUIP_SMELT_REFRESH_C version: 1";
  // One request for the offer although the smelter was opened twice, and then one for each of the
  // three refreshes. The third refresh was sent after a confirmation.
  EXPECT_THAT(sent(), ElementsAre("EQUIP_SMELT_INFO_C version: 1", refresh, refresh, refresh));
  expectRefusal("onCreate", "@SmeltValueNotEnough");

  // The new player has no offer yet and the server is silent, so the forge page does not open.
  // Opening the smelter then asks for the offer anew instead of using the former player's.
  play("relogin other\nserver off\nopen EquipBuildPage\nwait 0.1");
  EXPECT_THAT(pages(), Not(Contains("EquipBuildPage")));
  openSmelter();
  EXPECT_THAT(sent(), Contains("EQUIP_SMELT_INFO_C version: 1"));
}

TEST_F(EquipPages, TheGodlyForgeOffersTheHerosLevel) {
  play("open GodlyEquipBuildPage");
  tap("onCreate", "RefiningCreateGodContent", 2);
  ask("onConfirmation");
  EXPECT_THAT(sent(), ElementsAre("EQUIP_SPECIAL_CREATE_C cfgId: 14"));
  EXPECT_EQ(textOf("mMyReputationNum"), "Reputation: 4200");

  pushBalance("reputationValue: 1199");
  tap("onCreate", "RefiningCreateGodContent", 1);
  expectRefusal("onConfirmation", "@ReputationNotEnough");
}

TEST_F(EquipPages, ASuitPieceEvolvesUncheckedAndSpareOnesDecompose) {
  pushBalance("coin: 199999");
  operate(2023, "onEvolution");
  EXPECT_TRUE(isShown("mMaterialNode3") && !isShown("mMaterialNode2"));
  EXPECT_EQ(node("mEvolutionNun3-1").color, GameConfig::EquipEvolutionMaterial::Enough);
  EXPECT_EQ(node("mEvolutionNun3-3").color, GameConfig::EquipEvolutionMaterial::Short);
  // A shortage is shown by colour and does not hold the request back; here it is sent with too
  // little of the third material.
  ask("onEvolution");
  EXPECT_THAT(sent(), ElementsAre("EQUIP_EVOLUTION_C equipId: 2023"));
  EXPECT_EQ(textOf("mEquipmentName"), "Lv.60 True Wayfarer Belt");

  tap("onSuitDecomposition");
  // With no piece chosen, decomposition is refused.
  expectRefusal("onDecomposition", "@NoSuitDecomposition");
  play("tap onAKeyInto\ntap onRewardFrame2");
  ask("onDecomposition");
  EXPECT_THAT(sent(), ElementsAre("EQUIP_DECOMPOSE_C equipId: 2024 equipId: 2023 equipId: 2025"));
  EXPECT_EQ(node("mRewardPic1").image, GameConfig::Image::ChoicePic);
}

// The nodes under `node`, in the order that they are drawn.
void collectInDrawingOrder(const Node& node, std::vector<const Node*>& order) {
  // A parent comes before its children and earlier siblings before later ones, so a smaller index
  // means drawn earlier and therefore underneath.
  order.push_back(&node);
  for (const auto& child : node.children()) collectInDrawingOrder(*child, order);
}

// A godly glow rings its frame from just outside and is drawn before it, so that the frame keeps its quality's colour,
// and it keeps off the next slot: in another player's small paper doll, in the bag and on the hero's own doll.
TEST_F(EquipPages, AGodlyGlowRingsItsFrameFromUnderneathInCellsOfEverySize) {
  constexpr float kRing = 3;
  using Cells = std::vector<std::pair<std::string, std::string>>;  // frame, and the node that holds the glow
  Cells doll;
  for (const EquipSlot& slot : EquipPartNames) doll.emplace_back(slot.node(), slot.node("Ani"));
  Cells bagRow;
  for (int i = 1; i <= 5; ++i) bagRow.emplace_back(fmt::format("mHand{}", i), fmt::format("mAni{}", i));
  struct Case {
    std::string_view layout;
    float cellSize;
    const Cells& cells;
    std::function<void()> open;
  };
  // The three layouts draw the same kind of cell at 80, 96 and 90 units. A ring of fixed width
  // must fit each: around a cell of 80 the rim measures 86.
  const Case cases[] = {
      {"ArenaViewEquipmentPopUp", 80, doll, [this] { PageManager::viewPlayerInfo(game(), 20102); }},
      {"BackpackEquipItem", 96, bagRow, [this] { play("tap onBackpackPageBtn"); }},
      {"EquipmentPage", 90, doll, [this] { play("tap onEquipmentPageBtn"); }},
  };
  for (const Case& cell : cases) {
    // Each layout starts from a fresh client, so that no page of the previous case remains open.
    restart();
    cell.open();
    wait(0.1);
    int glows = 0;
    for (int nth = 1; nth <= rowCount(cell.layout); ++nth) {
      const Layout& layout = driver().findLayout(cell.layout, nth);
      std::vector<const Node*> drawn;
      collectInDrawingOrder(layout, drawn);
      for (const auto& [frameName, holderName] : cell.cells) {
        const Node& frame = *layout.getVarNode(frameName);
        const Node& holder = *layout.getVarNode(holderName);
        // A slot without a godly piece has an empty holder. Slots that do glow are counted, so
        // that a layout without any fails instead of passing unchecked.
        if (holder.children().empty()) continue;
        ++glows;
        const std::string where = fmt::format("{} {} {}", cell.layout, nth, frameName);
        const Rect edge = frame.worldBounds();
        const Rect rim = dynamic_cast<const Layout&>(*holder.children().front()).getVarNode("mRim")->worldBounds();
        EXPECT_EQ(edge.width, cell.cellSize) << where;
        EXPECT_NEAR(edge.x - rim.x, kRing, 0.01) << where;
        EXPECT_NEAR(rim.right() - edge.right(), kRing, 0.01) << where;
        EXPECT_NEAR(edge.y - rim.y, kRing, 0.01) << where;
        EXPECT_NEAR(rim.top() - edge.top(), kRing, 0.01) << where;
        // Nodes are found by address, as names repeat from row to row.
        const auto drawnAt = [&drawn](const Node& node) { return std::ranges::find(drawn, &node) - drawn.begin(); };
        EXPECT_LT(drawnAt(holder), drawnAt(frame)) << where;
        for (const auto& [otherName, unused] : cell.cells) {
          const Node& other = *layout.getVarNode(otherName);
          if (&other == &frame) continue;
          // The rim reaches beyond its own frame by design, so it is tested against every other
          // frame of the layout.
          EXPECT_TRUE(rim.intersection(other.worldBounds()).isEmpty()) << where << otherName;
        }
      }
    }
    EXPECT_GT(glows, 0) << cell.layout;
  }
}

TEST_F(EquipPages, TheFullAttributesDeriveTheirFiguresAndCleanTheName) {
  push(ZQ_pb::ROLE_INFO_SYNC_S,
       R"(roleInfos { roleId: 1 type: 1 itemId: 3 prof: 3 level: 60 name: "<br/>#v3#" attribute {
    attribute { attrId: 1 attrValue: 101 } attribute { attrId: 3 attrValue: 101 } attribute { attrId: 1010 attrValue: 2500 } } })");
  play("tap onEquipmentPageBtn\ntap onMoreAttribute");
  for (const char* part : {"*br/**v3*", "defence +60\n", "recovery +10, damage +60-121", "deal 205.0% damage",
                           "Critical damage : 25.0%\n"}) {
    // The added line break lets a part that ends in one match at the very end of the text. There,
    // "+60" followed by further digits would not pass.
    EXPECT_THAT(shownText() + "\n", HasSubstr(part));
  }
}

}  // namespace
