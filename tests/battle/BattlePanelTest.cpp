// The battle page around the fight: its start-up, fast fights, statistics, settings and hints.
#include "battle/BattleFastFight.h"
#include "battle/BattlePage.h"
#include "battle/BattleState.h"
#include "battle/BattleTest.h"
#include "host/services/SoundManager.h"
#include "host/services/UserDefault.h"
#include "player/GlobalData.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"

namespace {

using BattlePanelTest = BattleTest;

TEST_F(BattlePanelTest, TheStartUpStepsRunOnceForEachLogIn) {
  options.settings["StartupSteps"] = "1";
  // The account of the time away opens between 0.5 and 0.9 seconds after the start, so the first
  // look still finds the battle page alone.
  wait(0.5);
  EXPECT_THAT(pages(), ElementsAre("BattlePage"));
  wait(0.4);
  ASSERT_EQ(topPage(), "OfflineAccountPage");
  EXPECT_EQ(textOf("mTitle"), "While You Were Away");
  tap("onConfirmation");
  wait(2);
  EXPECT_THAT(pages(), ElementsAre("BattlePage", "GiftPage"));
  // Kept in a variable because a second call of sent() would return only what came later, and two
  // checks need the same list.
  const Strings asked = sent();
  EXPECT_THAT(asked, Contains("ALLIANCE_ENTER_C").Times(1));
  EXPECT_THAT(asked, Contains("SHOP_C type: 1 itemId: \"\"").Times(1));

  play("relogin same\nwait 1");
  EXPECT_THAT(pages(), Contains("OfflineAccountPage"));
  // The wait is longer than the 0.9 seconds after which the first log-in had its account open, so
  // a page that is merely late isn't taken for a missing one.
  play("relogin other\nwait 2");
  EXPECT_THAT(pages(), Not(Contains("OfflineAccountPage")));
}

TEST_F(BattlePanelTest, AFastFightIsPricedBoughtAndReported) {
  EXPECT_EQ(BattleFastFight::price(0, 0.5), 15);
  // A ratio of 0 doesn't make the fight free, and a missing one is accepted as well.
  EXPECT_EQ(BattleFastFight::price(3, 0), 90);
  EXPECT_EQ(BattleFastFight::price(12, {}), 150);

  game().use<GlobalData>().diamondRatio = 0.5;
  tap("onFastBattle");
  // The price depends on the fights already bought as well as on the ratio, which is why it is 25
  // here and 15 for a count of 0.
  EXPECT_THAT(shownText(), HasSubstr("25"));
  tap("onConfirmation");
  EXPECT_THAT(sent(), ElementsAre("BUY_FAST_FIGHT_TIMES_C times: 1"));
  EXPECT_EQ(topPage(), "OfflineAccountPage");
  EXPECT_EQ(game().use<UserInfo>().stateInfo().fastfightbuytimes(), 2);
}

TEST_F(BattlePanelTest, AReportReplacesTheOneThatIsStillOpen) {
  push(ZQ_pb::BATTLE_FAST_FIGHT_S, "result { mapId: 1 useTime: 60 winTimes: 3 }");
  push(ZQ_pb::BATTLE_FAST_FIGHT_S, "result { mapId: 1 useTime: 60 winTimes: 7 }");
  // The exact list shows that the first report's 3 wins are gone, not merely pushed down.
  EXPECT_THAT(lines("OfflineAccountPage", "mContent"), ElementsAre(HasSubstr("7 won"), "No equipment dropped."));
}

TEST_F(BattlePanelTest, WithoutDiamondsOnlyANewcomerIsOfferedTheGifts) {
  // With passMapId 1 the question mentions the gifts, with 2 it no longer does. Both times it
  // opens without a request, since 2 diamonds don't pay for a fight.
  play("push PLAYER_CONSUME_S attrInfo { gold: 2 }\npush STATE_INFO_SYNC_S passMapId: 1\ntap onFastBattle");
  EXPECT_THAT(shownText(), HasSubstr("gifts"));
  play("tap onCancel\npush STATE_INFO_SYNC_S passMapId: 2\ntap onFastBattle");
  EXPECT_EQ(topPage(), "DecisionPage");
  EXPECT_THAT(shownText(), Not(testing::AnyOf(HasSubstr("gifts"), HasSubstr("VIP"))));
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(BattlePanelTest, StatisticsAreComparedWithTheLastAndForgottenWithThePlayer) {
  // The first statistics have nothing to be compared with, and at a rate of 0 the next level is
  // never reached.
  play(R"(tap onBattleStatistics
          push MAP_STATISTICS_SYNC_S fightTimes: 1 averageTime: 5 winRate: 96 expRate: 0)");
  EXPECT_TRUE(isShown("mHintNode"));
  EXPECT_THAT(textOf("mBattleAccountTex"), testing::EndsWith("never"));

  // The rate already contains the ratio: 111700 / 3 is shown as 37233 x3. Level 61 needs 111700,
  // so at the full rate it is one hour away.
  push(ZQ_pb::MAP_STATISTICS_SYNC_S, "fightTimes: 2 averageTime: 6 winRate: 95 expRate: 111700 expRatio: 3");
  EXPECT_FALSE(isShown("mHintNode"));
  EXPECT_EQ(textOf("mTotalExp"), "37233 x3 an hour");
  EXPECT_THAT(textOf("mBattleAccountTex"), testing::AllOf(HasSubstr("Level 61 needs 111700"), HasSubstr(": 1h")));
  // More fights, 2 after 1, are green. A longer average time, 6 after 5, is a loss and red. The
  // loot hasn't changed and is black.
  EXPECT_EQ(node("mBattleAmounts").color, (Color{0, 255, 0}));
  EXPECT_EQ(node("mAverageTime").color, (Color{255, 0, 0}));
  EXPECT_EQ(node("mLoot").color, (Color{0, 0, 0}));

  play("relogin other");
  EXPECT_EQ(textOf("mWinRate"), "88%");
  // The new player's first statistics aren't compared with the old player's, so the label has its
  // default colour again.
  EXPECT_EQ(node("mLoot").color, Color{});
  BattlePage_Reset(game());
  EXPECT_EQ(textOf("mWinRate") + textOf("mBattleAccountTex"), "");
}

TEST_F(BattlePanelTest, OnlySavedSettingsLast) {
  play("push STATE_INFO_SYNC_S autoSellEquip: 5 musicOn: 1 soundOn: 1\ntap onBattleSetUp\ntap onGreenChoice");
  EXPECT_FALSE(isShown("mMarkSprite2"));
  // Cancelling drops the change: the mark that the tap had put out is back when the settings open
  // again.
  play("tap onCancelingSaving\ntap onBattleSetUp");
  EXPECT_TRUE(isShown("mMarkSprite2"));
  EXPECT_THAT(sent(), IsEmpty());

  play("tap onWhiteChoice\ntap onNonOccupationChoice\ntap onMusicChoice\ntap onOnlyText");
  EXPECT_TRUE(isShown("mMusicSprite7"));
  tap("onSaveSettings");
  // One request carries the whole set, the untouched sound included. Music was 1 and goes out as
  // 0.
  EXPECT_THAT(
      sent(),
      ElementsAre("SYS_SETTING_C autoSellEquip: 38 chatClose: 0 musicOn: 0 soundOn: 1 showArea: 0 onlyText: 1"));
  // Saving also changes the player's state and the sound service, not just the server.
  EXPECT_EQ(game().use<UserInfo>().stateInfo().autosellequip(), 38);
  EXPECT_FALSE(host().sound().isMusicOn());
  EXPECT_EQ(topPage(), "BattlePage");
}

TEST_F(BattlePanelTest, TheBossHintLeadsANewcomerBackToTheMap) {
  EXPECT_FALSE(isShown("mNewbeeHintNode"));
  // The hints follow the page's updates, so a short wait is needed after each change of state
  // before they are looked at.
  play("push STATE_INFO_SYNC_S passMapId: 0 giftStatus: 2\nwait 0.1");
  EXPECT_TRUE(isShown("mNewbeeHintNode"));
  EXPECT_FALSE(isShown("mNewbeeHintNode1"));
  play("change MainScenePage\nwait 0.1");
  EXPECT_TRUE(isShown("mNewbeeHintNode1"));
  game().use<UserInfo>().NewBeeFightBossDone = true;
  wait(0.1);
  EXPECT_FALSE(isShown("mNewbeeHintNode1"));
}

TEST_F(BattlePanelTest, TheTabBringsTheBattlePanelBackFromTheChat) {
  PageManager::refreshPage(game(), "BattlePage", "WorldChat");
  wait();
  EXPECT_FALSE(isShown("mBattleJournalNode"));
  // The key ends in the player's id, 10001. With false stored there, the return to the battle page
  // also opens the guide.
  host().storage().setBoolForKey("FirstFight_1_10001", false);
  play("tap onMainPageBtn\ntap onBattlePageBtn");
  EXPECT_THAT(pages(), ElementsAre("BattlePage", "NewbieGuidePopUp"));
  EXPECT_TRUE(isShown("mBattleJournalNode"));
}

TEST_F(BattlePanelTest, TheGuildSwitchKeepsTheIdOnlyWhileOn) {
  const auto& state = game().use<BattleState>();
  push(ZQ_pb::ALLIANCE_SWITCH_S, "tag: true allianceId: 42");
  EXPECT_EQ(std::pair(state.AllianceOpen, state.AllianceId), std::pair(true, 42L));
  // The switch-off carries the id 42 too, yet the stored id must become 0.
  push(ZQ_pb::ALLIANCE_SWITCH_S, "tag: false allianceId: 42");
  EXPECT_EQ(std::pair(state.AllianceOpen, state.AllianceId), std::pair(false, 0L));
}

}  // namespace
