/*
 * Plays through the mercenary screens of the sample account: choosing a slot, training, feeding
 * stones for stars, halos, and looking at another player's mercenary. Pushed role and ring
 * messages set the levels and stars a case needs, then taps drive the pages. The checks compare
 * captions, floating messages and the requests sent. Since previews are worked out on the page
 * before anything is spent, several tests look at a value first and at the request afterwards.
 */
#include "config/GameConfig.h"
#include "mercenary/MercenaryHaloManager.h"
#include "mercenary/MercenaryPage.h"
#include "mercenary/ViewMercenaryInfo.h"
#include "mercenary/ViewMercenaryInfoPage.h"
#include "support/ClientTest.h"

namespace {

class MercenaryTest : public ClientTest {
 protected:
  // Texts then show as language keys with their arguments, such as "@OpenLevel(25)", so the checks
  // don't depend on a translation.
  MercenaryTest() { options.showKeys = true; }

  void setRole(const std::string& fields) { push(ZQ_pb::ROLE_INFO_SYNC_S, "roleInfos { " + fields + " }"); }

  void setHeroLevel(int level) { pushHero("itemId: 1 prof: 1 level: " + std::to_string(level)); }
  void setBrannoc(const std::string& fields) { setRole("roleId: 2 type: 2 itemId: 7 " + fields); }

  // Drops the requests made on the way, so the next sent() starts with those of the opened popup.
  // The event may also be a slot, which selects a mercenary instead.
  void openPopup(std::string_view event) {
    tap("onMercenaryPageBtn");
    tap(event);
    sent();
  }

  // Gives the first slot whose background is shown, or 0 if none is.
  int highlightedSlot() {
    for (int slot = 1; slot <= 3; ++slot) {
      if (isShown("mHand" + std::to_string(slot) + "BG")) return slot;
    }
    return 0;
  }
};

TEST_F(MercenaryTest, SlotsOpenByLevelAndARefusalLeavesTheHighlight) {
  setHeroLevel(14);
  tap("onMercenaryPageBtn");
  EXPECT_THAT(floats(), ElementsAre("@MercenaryLevelNotEnough"));
  EXPECT_THAT(pages(), Not(Contains("MercenaryPage")));

  // Level 20 opens the page but not slot 3, which needs 25.
  setHeroLevel(20);
  tap("onMercenaryPageBtn");
  EXPECT_EQ(textOf("mOpenLevel3"), "@OpenLevel(25)");
  EXPECT_FALSE(node("mHand3").enabled);
  floats();
  // A drag to the right from slot 1 goes round to slot 3. That one is locked, so a message comes
  // and the highlight stays.
  play("drag 200 600 401 600");
  EXPECT_THAT(floats(), ElementsAre("@LevelForMercenaryNotOpen"));
  EXPECT_EQ(highlightedSlot(), 1);

  // A drag has to cover more than 200 units: from 400 to 200 nothing moves, from 401 it goes to
  // slot 2.
  play("drag 400 600 200 600");
  EXPECT_EQ(highlightedSlot(), 1);
  play("drag 401 600 200 600");
  EXPECT_EQ(highlightedSlot(), 2);
  EXPECT_EQ(textOf("mDamageNum"), "690~1010");
  tap("onHand2");
  EXPECT_EQ(textOf("mMercenaryName"), "Sylwen");
}

// The button names what a tap would do, so it turns from Fight to Rest once role 4 fights. Coming
// back to the page selects the fighter in slot 3, not slot 1 that was chosen last.
TEST_F(MercenaryTest, TheFighterIsShownFirstAndForgottenWithItsPlayer) {
  openPopup("onHand3");
  EXPECT_EQ(textOf("mJointBattleLabel"), "Fight");
  tap("onState");
  EXPECT_THAT(sent(), Contains("ROLE_FIGHT_C roleId: 4"));
  EXPECT_EQ(textOf("mJointBattleLabel"), "Rest");
  play("tap onHand1\ntap onMainPageBtn\ntap onMercenaryPageBtn");
  EXPECT_EQ(highlightedSlot(), 3);

  // Another player must inherit neither the selected mercenary nor the halo records.
  play("relogin other");
  EXPECT_FALSE(MercenaryPage_getCurSelectMerRoleInfo(game()).has_roleid());
  EXPECT_FALSE(game().use<MercenaryHaloManager>().checkMerHasRingById(2));
}

// After a roll of type 1 the new values stand beside the old ones until the player decides, and
// cancelling clears them without a replace request. A roll of type 4 sends ROLE_REPLACE_C by
// itself, so the left value becomes 322 and there is no button left to accept it.
TEST_F(MercenaryTest, ARollWaitsForThePlayerUnlessItIsOfTheTopGrade) {
  openPopup("onCulture");
  EXPECT_EQ(textOf("mCostCoin"), "12000@Coin");
  tap("onTrainee");
  EXPECT_EQ(textOf("mStrengthNum2"), "322(+12)");
  EXPECT_EQ(textOf("mIntelligenceNum2"), "95(+0)");
  EXPECT_EQ(node("mStaminaNum2").color, GameConfig::ColorMap::COLOR_RED);
  tap("onCancel");
  EXPECT_THAT(sent(), ElementsAre("ROLE_BAPTIZE_C roleId: 2 type: 1"));
  EXPECT_EQ(textOf("mStrengthNum2"), "");

  play("tap onMaster\nwait 0.1");
  EXPECT_THAT(sent(), ElementsAre("ROLE_BAPTIZE_C roleId: 2 type: 4", "ROLE_REPLACE_C roleId: 2"));
  EXPECT_EQ(textOf("mStrengthNum1"), "322");
  EXPECT_EQ(textOf("mStrengthNum2"), "322(+12)");
  EXPECT_FALSE(isShown("mEnhanceBtn"));
}

// VIP 3 is one short of what Master needs. Pro passes that check, but with 59 gold it stops at a
// DecisionPage, and neither tap sends a request.
TEST_F(MercenaryTest, TrainingIsGatedByVipLevelAndPrice) {
  push(ZQ_pb::PLAYER_INFO_SYNC_S, "playerInfos { playerId: 10001 vipLevel: 3 gold: 59 }");
  openPopup("onCulture");
  tap("onMaster");
  EXPECT_THAT(floats(), ElementsAre("@TranVipLimit(4, @Master)"));
  tap("onPro");
  EXPECT_EQ(topPage(), "DecisionPage");
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(MercenaryTest, StonesPreviewStarsAndAreSpentOnce) {
  // Role 4 starts without a star but with 550 points, more than the 200 of the first step. The
  // page must accept such a value and show it as 550/200.
  setRole("roleId: 4 type: 2 itemId: 9 starLevel: 0 starExp: 550");
  openPopup("onHand3");
  tap("onUpgradeState");
  tap("onStoneFeet01");  // the only radiant stone, worth two stars here
  EXPECT_EQ(textOf("mExperienceValue"), "20/1200");
  EXPECT_TRUE(isShown("mYellowStar02"));
  EXPECT_EQ(textOf("mHpNum"), "1 » 1.16");
  EXPECT_EQ(textOf("mStoneName01"), "Bright Soul Stone");
  EXPECT_FALSE(isShown("mStoneName03"));
  // Putting a stone in changes the preview alone: the role still has star 0, and taking the stone
  // out again restores the old numbers.
  EXPECT_EQ(MercenaryPage_getCurSelectMerRoleInfo(game()).starlevel(), 0);
  tap("onFeet01");
  EXPECT_EQ(textOf("mExperienceValue"), "550/200");

  play("tap onStoneFeet03\ntap onAKeyInto");
  EXPECT_EQ(textOf("mTodaySurplusNum"), "@TodaySurplusNum(11, 20)");
  // The first tap sends the five stones and empties the places, so the second request carries none
  // and nothing is spent twice.
  play("tap onUpgradeImmediately\ntap onUpgradeImmediately");
  EXPECT_THAT(sent(), ElementsAre("ROLE_INC_STAR_EXP_C roleId: 4 itemId: 90005 itemId: 90004 itemId: 90004 "
                                  "itemId: 90004 itemId: 90004",
                                  "ROLE_INC_STAR_EXP_C roleId: 4"));
  EXPECT_EQ(textOf("mExperienceValue"), "490/600");
}

TEST_F(MercenaryTest, TheTopStarEndsTheFeedingAndOpensTheLastSkillSlot) {
  openPopup("onUpgradeState");
  EXPECT_FALSE(node("mSkillHand4").enabled);
  // Star 9 opens the last skill slot. The empty reply makes the page read the role again.
  setBrannoc("starLevel: 9 starExp: 10900");
  push(ZQ_pb::ROLE_INC_STAR_EXP_S);
  EXPECT_TRUE(node("mSkillHand4").enabled);

  // One stone is enough to reach the top from here, so the next is turned away with a message and
  // the request names a single item.
  play("tap onAKeyInto\ntap onStoneFeet01");
  EXPECT_EQ(textOf("mExperienceValue"), "@MaxStar");
  EXPECT_EQ(textOf("mHpNum"), "1.4");
  EXPECT_THAT(floats(), ElementsAre("@MaxStar"));
  tap("onUpgradeImmediately");
  EXPECT_THAT(sent(), ElementsAre("ROLE_INC_STAR_EXP_C roleId: 2 itemId: 90005"));
}

// The button is enabled for halo 2 alone: halo 1 is already active and halo 3 is still locked.
// Activating 2 trades its hint for the animation.
TEST_F(MercenaryTest, AHaloIsLockedThenUnlockedThenActive) {
  openPopup("onHalo");
  EXPECT_TRUE(isShown("mHintNode"));
  const std::pair<const char*, const char*> captions[] = {
      {"onFeet01", "@HasActivationHalo"}, {"onFeet03", "@NotActivationHalo"}, {"onFeet02", "@ActivationHalo"}};
  for (const auto& [event, caption] : captions) {
    tap(event);
    EXPECT_EQ(textOf("mActivationHaloLabel"), caption);
    // Comparing through string_view looks at the characters; two plain pointers would be compared
    // by address.
    EXPECT_EQ(node("mActivationHalo").enabled, event == std::string_view("onFeet02"));
  }
  EXPECT_TRUE(isShown("mHintNode2"));
  tap("onActivationHalo");
  EXPECT_THAT(sent(), ElementsAre("ROLE_RING_ACTIVE_C roleId: 2 itemId: 72"));
  EXPECT_FALSE(isShown("mHintNode2"));
  EXPECT_TRUE(isShown("mAniNode2"));
}

// The dot tells that the selected mercenary has a halo to activate, so it goes out once that is
// done.
TEST_F(MercenaryTest, TheHaloDotFollowsAStarUpAndAnActivation) {
  tap("onMercenaryPageBtn");
  EXPECT_TRUE(isShown("mHintNode")) << "Brannoc may activate his second halo";
  play("tap onHalo\ntap onFeet02\ntap onActivationHalo\nwait 0.1\nclose MercenaryHaloPage");
  EXPECT_FALSE(isShown("mHintNode"));

  tap("onHand3");
  EXPECT_FALSE(isShown("mHintNode")) << "Orrin has no star yet";
  // The star lights the dot while the popup is still open, and closing the popup must not put it
  // out.
  play("tap onUpgradeState\ntap onStoneFeet01\ntap onUpgradeImmediately\nwait 0.1");
  EXPECT_TRUE(isShown("mHintNode"));
  play("close MercenaryUpStepPage");
  EXPECT_TRUE(isShown("mHintNode"));
}

TEST_F(MercenaryTest, AllHalosShareNineStonesADay) {
  setBrannoc("starLevel: 10");
  // The same halo is listed twice and the later record, 5, replaces the 9. Had the 9 counted, the
  // day's limit would be used up and no stone could go in; as it is there is room for two, and the
  // third is refused.
  push(ZQ_pb::ROLE_RING_INFO_S,
       "ringInfos { roleId: 3 itemId: 81 lvlUpTimes: 9 } ringInfos { roleId: 3 itemId: 81 lvlUpTimes: 5 }");
  openPopup("onHalo");
  play("tap onUpgradeImmediately\ntap onAKeyInto\ntap onStoneFeet01\ntap onUpgradeImmediately");
  EXPECT_THAT(floats(), Contains("@HaloPromptTimesOut"));
  EXPECT_EQ(textOf("mTodaySurplusNum"), "@TodaySurplusNum(0, 9)");
  EXPECT_EQ(textOf("mExperienceValue"), "0/1500");
  EXPECT_EQ(textOf("mNowConsumptionGoldNumber"), "3");
  EXPECT_THAT(sent(), ElementsAre("ROLE_RING_INC_EXP_C roleId: 2 ringItemId: 71 itemId: 90005 itemId: 90004"));

  // The experience is read again when the items change, and now shows the fed amount out of 1000.
  push(ZQ_pb::ITEM_INFO_SYNC_S);
  EXPECT_EQ(textOf("mExperienceValue"), "640/1000");
  push(ZQ_pb::ROLE_RING_INFO_S, "ringInfos { roleId: 2 itemId: 71 level: 10 }");
  EXPECT_EQ(textOf("mUpgradeConditions"), "@MaxHaloLevel");
}

// Another player's mercenary is drawn from the reply to the view request: its halos, and the
// equipment with its +8, don't come from the player's own data.
TEST_F(MercenaryTest, AViewedMercenaryComesFromItsSnapshotAlone) {
  PageManager::viewMercenaryInfo(game(), 20101, 9001);
  wait(0.1);
  EXPECT_THAT(sent(), Contains("SEE_MERCENARY_INFO_C playerId: 20101 mercenaryId: 9001"));
  EXPECT_EQ(textOf("mMercenaryName"), "LV.63 Sylwen");
  EXPECT_TRUE(isShown("mAniNode2"));
  EXPECT_FALSE(isShown("mAniNode3"));
  tap("onMainHand");
  EXPECT_EQ(topPage(), "EquipInfoPage");
  EXPECT_EQ(textOf("mLvNum"), "+8");
  tap("onClose");

  // A second snapshot replaces the first, so the halo animation it doesn't support disappears.
  push(ZQ_pb::SEE_MERCENARY_INFO_S,
       "mercenaryInfo { itemId: 8 starLevel: 3 } ringInfos { itemId: 82 } equipInfo { id: 9005 }");
  EXPECT_FALSE(isShown("mAniNode2"));
  tap("onClose");
  // Closing the page empties the snapshot, so equipment 9005 can't be found any more.
  EXPECT_FALSE(game().use<ViewMercenaryInfo>().getEquipById(9005));
}

}  // namespace
