/*
 * Checks the two ways of floating lines over the screen, which share one message node as parent.
 * insertMessageFlow replaces the lines that are there with a centred batch, while
 * insertMessageFlowSeries appends to a stack of at most twelve and leaves plain lines alone. The
 * tests read order, position and colour from the node's children.
 */
#include "config/GameConfig.h"
#include "dialogs/MessageFlow.h"
#include "host/frame/MainFrame.h"
#include "host/scene/Label.h"
#include "host/scene/Layout.h"
#include "support/ClientTest.h"

namespace {

using namespace GameConfig::ColorMap;

class MessageFlowTest : public ClientTest {
 protected:
  MessageFlowTest() { options.noSample = true; }

  static std::vector<FloatingLine> batch(const std::string& stem, int count) {
    std::vector<FloatingLine> lines;
    for (int n = 1; n <= count; ++n) lines.push_back({stem + std::to_string(n)});
    return lines;
  }

  const std::vector<std::shared_ptr<Node>>& lines() { return host().mainFrame().getMsgNodeForScript().children(); }
  Label& label(size_t index) { return *static_cast<Layout&>(*lines().at(index)).getVar<Label>("mWordText"); }
  float yOf(size_t index) { return lines().at(index)->position().y; }
};

TEST_F(MessageFlowTest, ABatchIsCentredStartsInTurnAndReplacesTheLast) {
  insertMessageFlow(game(), batch("old", 2));
  insertMessageFlow(game(), batch("new", 3));
  // An empty batch is no replacement: the three new lines stay.
  insertMessageFlow(game(), {});
  ASSERT_EQ(lines().size(), 3u);
  EXPECT_NEAR(yOf(1), 0, 2);
  EXPECT_GE(yOf(0) - yOf(1), label(1).contentSize().height);

  // Lines start one after another, so at this moment the second is visible and the third is not
  // yet.
  wait(0.15);
  EXPECT_TRUE(label(1).isShown());
  EXPECT_FALSE(label(2).isShown());
  wait(3);
  EXPECT_FALSE(label(2).isShown());
}

TEST_F(MessageFlowTest, ALongBatchComesDownToBeReadWhole) {
  constexpr float kScreenTop = 960;
  insertMessageFlow(game(), batch("one", 1));
  // A line alone stays where lines float: over the title bar.
  EXPECT_NEAR(lines().front()->worldBounds().center().y, kScreenTop - 56, 1);

  insertMessageFlow(game(), batch("line", 10));
  // The top line must end at least four units below the screen's edge, and the others follow
  // downwards.
  EXPECT_LE(lines().front()->worldBounds().top(), kScreenTop - 4);
  for (size_t i = 1; i < lines().size(); ++i) EXPECT_LT(yOf(i), yOf(i - 1));
}

TEST_F(MessageFlowTest, TheSeriesKeepsItsLastTwelveLinesStacked) {
  // A batch above the limit of twelve is dropped whole, not cut.
  insertMessageFlowSeries(game(), batch("too many", 13));
  EXPECT_THAT(lines(), IsEmpty());

  insertMessageFlowSeries(game(), batch("a", 12));
  wait(1.5);
  insertMessageFlowSeries(game(), batch("b", 3));
  wait(0.5);
  ASSERT_EQ(lines().size(), 12u);
  // Fifteen lines less the limit of twelve drop a1 to a3. The newest line sits at -100 and each
  // older one a line height above the next, so the oldest is eleven heights up.
  EXPECT_EQ(label(0).getString(), "a4");
  for (size_t i = 0; i < 12; ++i) EXPECT_NEAR(yOf(i), -100 + (11 - i) * label(i).contentSize().height, 0.01);
}

TEST_F(MessageFlowTest, TheSeriesLeavesPlainLinesAlone) {
  insertMessageFlowSeries(game(), batch("replaced", 5));
  insertMessageFlow(game(), batch("plain", 2));
  const float y = yOf(0);
  insertMessageFlowSeries(game(), batch("series", 11));
  insertMessageFlowSeries(game(), {{"<font color=\"#ff0000\">Kill</font>"}}, true);
  wait(1.5);

  // The plain batch removed the five series lines before it. What remains is 2 plain lines, 11 of
  // the series and 1 with markup.
  EXPECT_EQ(lines().size(), 14u);
  EXPECT_EQ(label(0).getString(), "plain1");
  EXPECT_EQ(yOf(0), y);
  EXPECT_EQ(floats().back(), "Kill");
}

TEST_F(MessageFlowTest, RewardsFloatInTheColoursOfTheirQualities) {
  common::popRewardString(game(),
                          {{Reward::kPlayerAttr, 1001, 5}, {Reward::kTool, 50101, 0}, {Reward::kEquip, 10011, 1}});
  // Rewards with a count of zero are left out. This call has nothing else, so the lines of the
  // previous one stay in place.
  common::popRewardString(game(), {{Reward::kPlayerAttr, 1002, 0}});
  EXPECT_THAT(floats(), ElementsAre("Received Diamonds*5 ", "Received LV1 Worn Hide Helm*1 "));
  EXPECT_EQ(label(0).color(), COLOR_ORANGE);
  EXPECT_EQ(label(1).color(), COLOR_GREEN);
}

}  // namespace
