/*
 * Checks how rewards are drawn in numbered slots and explained in a tip. The fixture adds four
 * slots to the page, with nodes named by a prefix and the slot's number, which the fill functions
 * look up. Touching a slot's frame, or calling showTip() directly, opens a tip in a layer of the
 * main frame, and tip() and tipText() read it back. The text itself is also tested through
 * getTipStr(), without a page. The last test is about labels and effects that replace the one
 * before.
 */
#include "config/EquipTables.h"
#include "config/GameConfig.h"
#include "config/Templates.h"
#include "host/frame/MainFrame.h"
#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Label.h"
#include "host/scene/MenuItemImage.h"
#include "host/scene/Sprite.h"
#include "ui/NodeHelper.h"
#include "ui/RewardSlots.h"
#include "ui/ToolkitTest.h"

namespace {

constexpr Reward kDiamonds{Reward::kPlayerAttr, 1001, 50};
// Too large for 32 bits, so a count that gets narrowed on its way would show in the text.
constexpr Reward kCoins{Reward::kPlayerAttr, 1002, 5'000'000'000};

class RewardTest : public ToolkitTest {
 protected:
  // The page member is initialised before this body runs, so the page is open by now. Slots stand
  // at x 60, 200, 340 and 480, and as the nodes are 80 wide, a touch on one frame cannot hit its
  // neighbour.
  RewardTest() {
    for (int slot = 1; slot <= 4; ++slot) {
      const Point place{140.f * slot - 80, 500};
      addNode<Node>(page, numbered("mRewardNode", slot), place);
      addNode<Sprite>(page, numbered("mPic", slot), place);
      addNode<Label>(page, numbered("mNum", slot), place);
      addNode<MenuItemImage>(page, numbered("mFrame", slot), place, numbered("onFrame", slot));
    }
  }

  // Null while none is shown.
  Layout* tip() {
    const Node* layer = host().mainFrame().layout().getChildByTag(GameConfig::Tag::TipLayer);
    // The layer may remain after its tip has closed, so being hidden also counts as no tip.
    if (!layer || !layer->isVisible()) return nullptr;
    // A new tip must replace the old one and not pile up on it.
    EXPECT_EQ(layer->children().size(), 1u);
    return static_cast<Layout*>(layer->children().front().get());
  }

  std::string tipText() {
    if (!tip()) return "";
    // The text is not in mTipsText itself but in an HTML label beside it, under the same parent,
    // found by its tag.
    const Node* label = tip()->getVarNode("mTipsText")->parent()->getChildByTag(GameConfig::Tag::HtmlLable);
    return static_cast<const HostHTMLLabel*>(label)->plainText();
  }

  template <class Test>
  Reward firstEquip(Test test) {
    const auto& rows = ConfigManager::getEquipCfg(game()).rows();
    // If no row matches, find_if gives the end, and at() throws instead of reading past the table.
    return {Reward::kEquip, rows.at(std::ranges::find_if(rows, test) - rows.begin()).id, 1};
  }

  BarePage& page = openPage();
};

// Two rewards for four slots: the first two are filled and the third is hidden. The large count is
// written in full.
TEST_F(RewardTest, SlotsShowTheirRewardsAndHideTheRest) {
  NodeHelper::fillRewardItem(page, {kDiamonds, kCoins});
  EXPECT_EQ(textOf("mNum2"), "x5000000000");
  EXPECT_EQ(node("mPic2").image, "icons/resource/coins.png");
  EXPECT_EQ(node("mFrame1").image, GameConfig::QualityImage(5));
  EXPECT_TRUE(isShown("mRewardNode2"));
  EXPECT_FALSE(isShown("mRewardNode3"));
}

// Type 7 is unknown: it is reported and its slot hidden, but the next reward stays in slot 2 and
// does not move up. The tap checks that the frame has also let go of the Diamonds it held before.
TEST_F(RewardTest, AnUnknownRewardHidesItsSlotInsteadOfKeepingTheLastOne) {
  NodeHelper::fillRewardItem(page, {kDiamonds, kCoins});
  NodeHelper::fillRewardItem(page, {{7, 1, 1}, kDiamonds});
  EXPECT_THAT(errors(), Not(IsEmpty()));
  EXPECT_FALSE(isShown("mRewardNode1"));
  EXPECT_EQ(textOf("mNum2"), "x50");
  tap("onFrame1");
  EXPECT_EQ(tip(), nullptr);
}

// A default Reward is a deliberate gap. It hides its slot as an unknown one does, but without an
// error, and getResStr() passes over it without leaving a separator.
TEST_F(RewardTest, AnEmptyEntryHidesItsSlotWithoutAReport) {
  NodeHelper::fillRewardItem(page, {kDiamonds, kCoins});
  NodeHelper::fillRewardItem(page, {{}, kDiamonds});
  EXPECT_THAT(errors(), IsEmpty());
  EXPECT_FALSE(isShown("mRewardNode1"));
  EXPECT_EQ(textOf("mNum2"), "x50");
  EXPECT_EQ(ResManagerForScript::getResStr(game(), {{}, kDiamonds}), "Diamondsx50");
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(RewardTest, TwoRunsOfSlotsShareTheirTipEvent) {
  NodeHelper::fillRewardItem(page, {kDiamonds}, 2);
  // The second run begins at slot 3, so its Coins land in slot 4. Since nameNode is mNum, that
  // label shows the name. Frame 1 must still open the tip of the first run.
  NodeHelper::fillRewardItemWithParams(page, {kDiamonds, kCoins}, 2, {.nameNode = "mNum", .startIndex = 3});
  EXPECT_EQ(textOf("mNum4"), "Coins");

  touch(page.node("mFrame4").position());
  EXPECT_THAT(tipText(), StartsWith("Coins\nPays smiths"));
  touch(page.node("mFrame1").position());
  EXPECT_THAT(tipText(), StartsWith("Diamonds"));
}

// Beside a frame at x 100, which ends at 140, the tip starts at 180, to the right. At 500 the
// frame begins at 460 and the tip stands to its left. At 280 it is held at the left edge, 0, and
// near the top it is pushed down to end at 960.
TEST_F(RewardTest, TheTipOpensBesideItsNodeAndStaysOnTheScreen) {
  const auto tipAt = [&](Point position) {
    page.node("mFrame1").setPosition(position);
    GameUtil::showTip(page, "mFrame1", kCoins);
    return tip()->worldBounds();
  };
  EXPECT_EQ(tipAt({100, 300}).origin(), (Point{180, 300}));
  EXPECT_EQ(tipAt({500, 300}).origin(), (Point{180, 300}));
  EXPECT_EQ(tipAt({280, 300}).x, 0);
  EXPECT_FLOAT_EQ(tipAt({100, 950}).top(), 960);
}

TEST_F(RewardTest, ATouchClosesTheTipAndCallsOnlyThatTipsFunction) {
  int calls = 0;
  GameUtil::showTip(page, "mFrame1", kCoins, {}, [&] { ++calls; });
  touch({320, 20});
  // The tip is already closed, so this touch must not call the function again.
  touch({320, 20});
  EXPECT_EQ(tip(), nullptr);
  EXPECT_EQ(calls, 1);

  GameUtil::showTip(page, "mFrame1", kCoins, {}, [&] { ++calls; });
  // A tip that is replaced drops its function uncalled, so the touch that closes the Diamonds tip
  // leaves calls at 1.
  GameUtil::showTip(page, "mFrame1", kDiamonds);
  touch({320, 20});
  EXPECT_EQ(calls, 1);

  GameUtil::showTip(page, "mFrame1", kCoins, {}, [&] { ++calls; });
  // Going to another page closes the tip too, and that does call its function.
  play("tap onBattlePageBtn");
  EXPECT_EQ(tip(), nullptr);
  EXPECT_EQ(calls, 2);
}

// A reward without a tip gives an empty optional, and for an empty entry no error either. For
// equipment the options add lines: none gives no smelting note, and buyTip adds it along with the
// "random" line. With all three set, the star line takes the place of "random".
TEST_F(RewardTest, TipTextsByKind) {
  EXPECT_FALSE(GameUtil::getTipStr(game(), Reward{}));
  EXPECT_THAT(errors(), IsEmpty()) << "an empty entry, as an empty reward cell gives";
  EXPECT_FALSE(GameUtil::getTipStr(game(), {Reward::kRole, 1, 1}));
  EXPECT_EQ(GameUtil::getTipStr(game(), {Reward::kPlayerAttr, 2001, 1})->markup,
            common::fillHtmlStr(game(), "TipForGuild"));

  const Reward piece = firstEquip([](const EquipRow& row) { return row.quality == 4 && row.profession.at(0) == 1; });
  const auto textWith = [&](TipOptions lines) { return GameUtil::getTipStr(game(), piece, lines)->markup; };
  using testing::AllOf;
  EXPECT_THAT(textWith({}), AllOf(HasSubstr("For: Warrior"), Not(HasSubstr("smelted"))));
  EXPECT_THAT(textWith({.buyTip = true}), AllOf(HasSubstr("random"), Not(HasSubstr("Star")), HasSubstr("smelted")));
  EXPECT_THAT(textWith({true, true, true}), AllOf(Not(HasSubstr("random")), HasSubstr("Star"), HasSubstr("smelted")));
}

TEST_F(RewardTest, OnlyAPieceOfTheStarStepHasAStar) {
  // The starred piece comes first, so the plain one after it also shows that no star is left over.
  // The star node and the star text must agree.
  for (const bool starred : {true, false}) {
    const auto matches = [&](const EquipRow& row) { return (row.stepLevel == GameConfig::ShowStepStar) == starred; };
    const Reward piece = firstEquip(matches);
    GameUtil::showTip(page, "mFrame1", piece, GameUtil::offerTip(game(), piece));
    EXPECT_EQ(tip()->getVarNode("mStar")->isVisible(), starred);
    EXPECT_EQ(tipText().find("Star equipment") != std::string::npos, starred);
  }
}

// After two rounds the parent has four more children: one label with tag 7, one title and two
// untagged labels, as those pile up. The effect hangs on the node itself and is there once, until
// false removes it.
TEST_F(RewardTest, TaggedLabelsAndEffectsReplaceTheirPredecessors) {
  Node& place = page.node("mRewardNode1");
  const size_t siblings = place.parent()->children().size();
  for (int i = 0; i < 2; ++i) {
    NodeHelper::addHtmlLable(place, "tagged", {.tag = 7});
    NodeHelper::setHostHTMLLabelAutoFixPosition(place, {100, 20}, "title");
    NodeHelper::addHtmlLable(place, "one more");
    NodeHelper::addStoneAni(page, "mRewardNode1", true);
  }
  EXPECT_EQ(place.parent()->children().size(), siblings + 4);
  EXPECT_EQ(place.children().size(), 1u);

  NodeHelper::addStoneAni(page, "mRewardNode1", false);
  EXPECT_THAT(place.children(), IsEmpty());
}

}  // namespace
