/*
 * Checks single helpers of GameUtil, each apart from the others. A test sets the state its helper
 * reads, such as the platform, a setting or the product list, and calls it. It then looks at the
 * result: a returned number, messages to the server, calls to the platform or nodes on the main
 * frame.
 */
#include "config/GameConfig.h"
#include "host/frame/MainFrame.h"
#include "host/services/BlackBoard.h"
#include "host/services/VaribleManager.h"
#include "ui/GameUtil.h"
#include "ui/ToolkitTest.h"

namespace {

using GameUtilTest = ToolkitTest;

// Level 3 with 50 counts all of levels 1 and 2: 120 + 280 + 50 = 450. Level 1 has nothing below
// it, so only the 50 remains.
TEST_F(GameUtilTest, TotalExperienceAddsTheLevelsBelow) {
  EXPECT_EQ(GameUtil::getTotalExpByLevelAndExp(game(), 3, 50), 120 + 280 + 50);
  EXPECT_EQ(GameUtil::getTotalExpByLevelAndExp(game(), 1, 50), 50);
}

TEST_F(GameUtilTest, TheProductListIsAskedForByStore) {
  // On Android the platform id picks the name, with a default for an id it does not know. On iOS
  // the same id "2" gives the app store, and a platform that is neither still asks, with an empty
  // name.
  const std::tuple<int, const char*, std::string> cases[] = {
      {BlackBoard::kAndroid, "2", "Android_Partner"},
      {BlackBoard::kAndroid, "999", "Android_Default"},
      {BlackBoard::kIos, "2", "ios_appstore"},
      {0, "2", ""},
  };
  for (const auto& [platformType, platformId, name] : cases) {
    host().blackBoard().PLATFORM_TYPE_FOR_SCRIPT = platformType;
    host().settings().set("platformId", platformId);
    GameUtil::getRechargeList(game());
    EXPECT_THAT(sent(), ElementsAre("FETCH_SHOP_LIST_C platform: \"" + name + "\""));
  }
}

// Product 3 is not in the list and does nothing, while the pack goes straight to the platform. The
// card also asks the server, in a request that does not wait, and is offered as "Month Card"
// instead of its raw name.
TEST_F(GameUtilTest, OnlyAMonthCardAsksForTheListBeforeItsPurchase) {
  g_RechargeItemList(game()) = {{1, {"pack", RechargeItem::kDiamonds, "Small pack", 6, 60}},
                                {2, {"card", RechargeItem::kMonthCard, "Raw name", 30, 300}}};
  GameUtil::doRecharge(game(), 3);
  GameUtil::doRecharge(game(), 1);
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_THAT(calls(), ElementsAre(HasSubstr("Small pack")));

  GameUtil::doRecharge(game(), 2);
  const auto asked = requests();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_FALSE(asked[0].wait);
  EXPECT_THAT(calls(), ElementsAre(HasSubstr("Month Card")));
}

TEST_F(GameUtilTest, ALevelUpReplacesTheOneThatRuns) {
  GameUtil::showLevelUpAni(game());
  GameUtil::showLevelUpAni(game());
  EXPECT_EQ(host().mainFrame().layout().getChildByTag(GameConfig::Tag::TipLevelUp)->children().size(), 1u);
}

}  // namespace
