// The resource popups, and what a reward message writes and shows.
#include <google/protobuf/text_format.h>

#include "host/frame/MessageManager.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "reward/GrantRecords.h"
#include "reward/ResourcePages.h"
#include "reward/RewardManagerLogic.h"
#include "runtime/View.h"
#include "support/ClientTest.h"

namespace {

// Layout of the rows that list a grant's goods; column() and tap() take it to look at those rows
// only.
constexpr const char* kGoodsRow = "PackPreviewContent";

class RewardViewsTest : public ClientTest {
 protected:
  // Builds the message from protobuf text format, so a test lists just the fields it cares about.
  // A failed ASSERT_TRUE leaves only this helper, not the test that called it. The popup stays off
  // unless asked for.
  void grant(const std::string& text, bool showPopup = false) {
    RewardLogic_pb::Reward message;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message));
    RewardManagerLogic::setRewardLogic(game(), message, showPopup, "@Rewards", "@PackPreviewMsgView");
    wait();
  }

  GrantRecords& records() { return game().use<GrantRecords>(); }
};

TEST_F(RewardViewsTest, APackShowsItsContentsAndAnythingElseItsDetail) {
  PageManager::showResInfo(game(), Reward::kTool, 64004);
  wait();
  EXPECT_THAT(column("mNumber", "GoodsItem"), ElementsAre("x50", "x88000"));
  tap("onClose");
  PageManager::showResInfo(game(), Reward::kTool, 60001);
  wait();
  EXPECT_EQ(topPage(), "ResInfoPage");
  EXPECT_EQ(textOf("mName"), "Enhance Essence");
  EXPECT_EQ(textOf("mNumber"), "");
}

// Three popups add up to one call: pack 64001 closed with onClose gives none, the same pack
// confirmed gives one, and 60001 gives none and leaves BattlePage on top.
TEST_F(RewardViewsTest, OnlyConfirmRunsThePacksCallback) {
  int opened = 0;
  for (const char* button : {"onClose", "onConfirmation"}) {
    PageManager::showGiftPackage(game(), 64001, [&opened] { ++opened; });
    wait();
    tap(button);
  }
  PageManager::showGiftPackage(game(), 60001, [&opened] { ++opened; });
  wait();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(topPage(), "BattlePage");
}

// The second grant has no goldCoins, so the 5 from the first must survive while level goes from 3
// to 4. Its two equal entries must stay two rows of "2" and not merge into one of "4".
TEST_F(RewardViewsTest, AGrantWritesWhatItCarriesAndListsEveryEntry) {
  int titleChanges = 0;
  // Registered before the first grant, because the count below expects that grant's own message.
  host().messages().regisiterMessageHandler(
      MSG_TITLE_STATUS_CHANGE, std::make_shared<MessageScriptHandler>([&](const GameMessage&) { ++titleChanges; }));
  grant("goldCoins: 5 level: 3 soulInfo { id: 1 count: 3 } toolInfo { id: 9 itemid: 60001 count: 4 }");
  EXPECT_EQ(titleChanges, 1);
  const std::string entry = "reward { itemType: 30000 itemId: 60001 count: 2 } ";
  grant("level: 4 " + entry + entry, true);
  EXPECT_EQ(records().basicInfo.goldcoins, 5);
  EXPECT_EQ(records().basicInfo.level, 4);
  EXPECT_THAT(column("mNumber", kGoodsRow), ElementsAre("2", "2"));
  tap("onFrameButton", kGoodsRow);
  EXPECT_EQ(topPage(), "ResInfoPage");

  RewardLogic_pb::Stack soul;
  soul.set_id(1);
  soul.set_count(2);
  // A soul is added to what is there, 3 + 2 = 5, while the tool count is replaced, 4 becoming 1.
  // The tool is named by its item id 60001 although its record is stored under id 9.
  RewardManagerLogic::addSoul(game(), soul);
  EXPECT_EQ(records().souls[1].count(), 5);
  RewardManagerLogic::updateToolCount(game(), 60001, 1);
  EXPECT_EQ(records().tools[9].count(), 1);
}

// While fragmentMerges is empty, two fragments send two messages and store nothing. Once merge 1
// is in the set, the same fragment is stored under its fragmentId 7 and sends nothing.
TEST_F(RewardViewsTest, FragmentsAreKeptOnlyOnceTheMergesAreKnown) {
  const std::string fragment = "fragmentItem { id: 1 fragmentId: 7 } ";
  grant(fragment + fragment);
  EXPECT_THAT(sent(), testing::SizeIs(2));
  EXPECT_THAT(records().fragmentBooks, IsEmpty());
  records().fragmentMerges.insert(1);
  grant(fragment);
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_TRUE(records().fragmentBooks.contains(7));
}

TEST_F(RewardViewsTest, TheChannelDecidesOnSharing) {
  // Only the first element spells out std::pair; the braces after it take their type from it.
  for (const auto& [channel, shares] : {std::pair{"Sample", true}, {"Partner", false}}) {
    // Each channel gets a fresh client, with the setting written before game() is used again.
    restart();
    options.settings["clientChannel"] = channel;
    RewardManagerLogic::onShowRewardInfo(game(), {{Reward::kTool, 60001, 1}}, "@Rewards", "@PackPreviewMsgView");
    wait();
    EXPECT_EQ(isShown("mShareNode"), shares);
    EXPECT_EQ(isShown("mNoShareNode"), !shares);
  }
}

// "bad" and the unknown type 777 are passed over without leaving a hole, so Coins lands in slot 1
// and item 60001 in slot 2. With a limit of 2, item 60002 finds no room and slot 3 stays hidden.
TEST_F(RewardViewsTest, GapsAndUnknownRewardsTakeNoSlot) {
  const auto layout = host().scene().createLayout("RewardSlotRow");
  const auto view = View::of(game(), *layout);
  RewardManagerLogic::setRewardContainerRender(getResTable("bad,777_1_1,10000_1002_8,30000_60001_2,30000_60002_3"),
                                               *view, 2);
  // Reads the reports and drops them, since this test does not check them.
  errors();
  EXPECT_EQ(NodeState::of(view->node("mRewardName1")).text, "Coins");
  EXPECT_EQ(NodeState::of(view->node("mRewardCount2")).text, "x2");
  EXPECT_TRUE(view->node("mRewardNode2").isVisible());
  EXPECT_FALSE(view->node("mRewardNode3").isVisible());
}

}  // namespace
