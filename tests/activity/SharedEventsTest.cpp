// The activities in which the whole server takes part: the expedition, the red envelopes and the ranking gifts.
#include "activity/ActivityTest.h"
#include "host/scene/Scene.h"

namespace {

using namespace ZQ_pb;

using ExpeditionTest = ActivityTest;

// Entering asks for the info once. After that, browsing works on the reply already held, so the
// list of sent packets at the end of the first half has a single entry.
TEST_F(ExpeditionTest, StagesAreBrowsedUntilAReplyBringsTheCurrentOneBack) {
  // Stage 2 comes before stage 1, so a page that took stages by position would show the wrong one.
  // Stage 2 has no needExp, which is why its label ends in the final stage text in place of a
  // number.
  constexpr auto kStages =
      "curStage: 1 expeditionArmoryStage { stage: 2 curExp: 5 } expeditionArmoryStage { stage: 1 needExp: 9 curExp: 3 "
      "}";
  openAndEnter(25);
  push(EXPEDITION_ARMORY_INFO_S, fmt::format("leftTime: 600 {}", kStages));
  EXPECT_FALSE(isShown("mLeftActivityBtn"));
  EXPECT_TRUE(isShown("mShieldMessageNode"));
  // A drag of exactly 100 points leaves stage 1 in place; the next one, of 101 points, moves on to
  // stage 2.
  play("drag 400 700 300 700");
  EXPECT_EQ(textOf("mSeepNum"), "3/9");
  play("drag 400 700 299 700");
  EXPECT_EQ(textOf("mSeepNum"), "5/@ExpeditionFinalStage");
  EXPECT_TRUE(isShown("mNotOpen"));
  EXPECT_FALSE(isShown("mShieldMessageNode"));
  tap("onRightActivityBtn");
  EXPECT_EQ(textOf("mSeepNum"), "") << "the reply has no third stage";
  EXPECT_THAT(sent(), ElementsAre("EXPEDITION_ARMORY_INFO_C version: 1"));

  // This reply has no leftTime, so the countdown reads as ended. It also returns the page from the
  // empty third stage to curStage 1, where mShieldMessageNode now stays hidden, although it was
  // shown for the same stage while time was left.
  push(EXPEDITION_ARMORY_INFO_S, kStages);
  EXPECT_TRUE(isShown("mPoint01"));
  EXPECT_FALSE(isShown("mPoint03"));
  EXPECT_EQ(textOf("mCD"), "@ActivityEnd");
  EXPECT_FALSE(isShown("mShieldMessageNode"));
}

TEST_F(ExpeditionTest, ADonationNamesItsRowAndAsksForTheProgress) {
  constexpr auto kRow = "Act_ExpeditionMaterialsDonationContent";
  play("open ExpeditionContributePage");
  // Row 2 still reads 5 after the single donation below, so ten is more than the bag holds. The
  // refusal shows only as a float: no packet with count 10 is among those sent.
  tap("onDonationTen", kRow, 2);
  EXPECT_THAT(floats(), ElementsAre("@ExpeditionContributeNotEnough"));
  tap("onDonation", kRow, 2);
  EXPECT_THAT(sent(),
              ElementsAre("EXPEDITION_ARMORY_USE_ITEM_C id: 2 count: 1", "EXPEDITION_ARMORY_INFO_C version: 1"));
  EXPECT_THAT(column("mItemCount", kRow), ElementsAre("48", "5", "0"));
}

TEST_F(ExpeditionTest, TheRankingIsSortedAndItsTabRemembered) {
  constexpr auto kDonor = "Act_ExpeditionMaterialsCollectionRankC";
  constexpr auto kTier = "Act_ExpeditionMaterialsCollectionRankRewardC";
  // With the server off, the pushed lists are what the page has to draw.
  play("server off\nopen ExpeditionRankPage");
  // The ranks arrive as 2, 1 and must be drawn as 1, 2. The player's own entry therefore lands in
  // row 2, the one of the two rows that shows mScale9Sprite3.
  push(EXPEDITION_ARMORY_RANKING_S,
       R"(rankItem { rank: 2 playerId: 10001 name: "Me" } rankItem { rank: 1 name: "Rival" })");
  EXPECT_THAT(column("mName", kDonor), ElementsAre("Rival", "Me"));
  EXPECT_FALSE(node("mScale9Sprite3", kDonor, 1).visible);
  EXPECT_TRUE(node("mScale9Sprite3", kDonor, 2).visible);

  // Nothing taps the reward tab after the page is opened again, so tier rows can be found below
  // only if the choice outlived the closed page.
  play("tap onRankingReward\ntap onClose\nopen ExpeditionRankPage\npush EXPEDITION_ARMORY_RANKING_S");
  EXPECT_TRUE(node("mReceiveRanking02", kTier, 2).visible);
  EXPECT_FALSE(node("mReceiveRanking", kTier, 2).visible);
  EXPECT_EQ(node("mReceiveRanking", kTier, 4).text, "4-10");
}

// Each test starts inside activity 42 with ten envelopes to give and 600 seconds left.
class EnvelopeTest : public ActivityTest {
 protected:
  void SetUp() override {
    openAndEnter(42);
    push(RED_ENVELOPE_INFO_S, "myRedEnvelope: 10 leftTimes: 600");
    // Reading the list empties it, so the tests see only the packets that they cause themselves.
    sent();
  }
};

TEST_F(EnvelopeTest, WhatAnEnvelopeHoldsShowsOnceItHasOpened) {
  // The award is known at once but is held back while the envelope opens. The status of 1 also
  // marks today's free envelope as taken, so the later tap on it gets a message.
  push(GRAB_FREE_RED_ENVELOPE_S, R"(itemCfg: "10000_1001_18" todaySysRedEnvelopeStatus: 1)");
  EXPECT_TRUE(host().scene().isTouchBlocked());
  EXPECT_THAT(floats(), IsEmpty());
  play("wait 1.1\ntap onRedEnvelop");
  EXPECT_THAT(floats(), ElementsAre(HasSubstr("18"), "@TogetherRedAlreadyGetFree"));

  // The wish is the literal word null, which must not be shown as text; one of the activity's own
  // texts takes its place.
  push(GRAB_RED_ENVELOPE_S, R"(wishes: "null" leftTimes: 600)");
  EXPECT_EQ(topPage(), "TogetherCompetingRedPage");
  wait(1.1);
  EXPECT_FALSE(isShown("mHandNode"));
  EXPECT_THAT(textOf("mDecisionTex"), StartsWith("@Together"));
  tap("onDetermine");
  EXPECT_THAT(floats(), IsEmpty()) << "no diamonds were won";
}

TEST_F(EnvelopeTest, NeitherAnOpeningNorASpentTimerOutlivesThePage) {
  // The page is closed while the envelope is still opening, with one second left on the timer. The
  // wait outlasts both, and the touch block must be gone even though the page that set it is too.
  push(GRAB_RED_ENVELOPE_S, "gold: 5 leftTimes: 1");
  play("close TogetherCompetingRedPage\nwait 2");
  EXPECT_FALSE(host().scene().isTouchBlocked());

  enter(42);
  // The second visit survives a wait longer than the earlier one-second timer, so that timer no
  // longer closes anything. Only the new leftTimes of 1, pushed next, sends the player back.
  push(GRAB_FREE_RED_ENVELOPE_S);
  wait(1.1);
  EXPECT_EQ(topPage(), "TogetherCompetingRedPage");
  push(RED_ENVELOPE_INFO_S, "leftTimes: 1");
  wait(1.1);
  EXPECT_EQ(topPage(), "ActivityPage");
}

TEST_F(EnvelopeTest, AWishIsCutAndSentUntilNoEnvelopeIsLeft) {
  tap("onSend");
  EXPECT_EQ(textOf("mBtnLabel"), "@TogetherRedGiveTenRed");
  // Of the 40 letters 29 are kept, broken into lines of 15 and 14.
  play("tap onInput\ntype " + std::string(40, 'a'));
  EXPECT_EQ(textOf("mDecisionTex"), std::string(15, 'a') + "\n" + std::string(14, 'a'));
  // The four bytes are a single emoji in UTF-8. It is refused with a message, and the wish that
  // goes out is the default one, neither the emoji nor the letters typed before.
  play("tap onInput\ntype \xF0\x9F\x98\x80\ntap onSendTenRedEnvelop");
  EXPECT_THAT(floats(), ElementsAre("@NameHaveForbbidenChar"));
  push(GIVE_RED_ENVELOPE_S, "myRedEnvelope: 0 leftTimes: 600");
  EXPECT_EQ(textOf("mBtnLabel"), "@TogetherRedGiveAllRed");

  tap("onSendTenRedEnvelop");
  // Two taps on the button give one donation: with no envelope left the player gets the fail page,
  // and the popup for giving is not left open beneath it.
  EXPECT_THAT(sent(), ElementsAre(R"(GIVE_RED_ENVELOPE_C wishes: "@TogetherRedDefaultWish")", "RED_ENVELOPE_INFO_C"));
  EXPECT_EQ(topPage(), "TogetherCompetingPopUpFail");
  EXPECT_THAT(pages(), Not(Contains("TogetherCompetingPopUpPage")));
}

using RankGiftTest = ActivityTest;

TEST_F(RankGiftTest, EveryPlaceHasARowAndOnlyPlayersCanBeViewed) {
  constexpr auto kRow = "Act_RankingGiftContent";
  openAndEnter(44);
  // leftTimes is in milliseconds here: 45000 shows as 45, whereas 45000 seconds would be twelve
  // and a half hours. A selfRank of -1 stands for a player outside the list.
  push(RANK_GIFT_INFO_S,
       R"(leftTimes: 45000 arenaRankInfo { selfRank: -1 rankList { isNPC: 1 } rankList { playerId: 7 } }
                            expRankInfo { selfRank: 7 rankList { level: 1 exp: 33 } })");
  wait();
  EXPECT_THAT(textOf("mActivityDaysNum"), StartsWith("45"));
  EXPECT_EQ(textOf("mCurrentRankNum"), "@RankGiftNotInList");
  // Ten rows are drawn for two entries; the places without an entry hide their name node.
  EXPECT_EQ(rowCount(kRow), 10);
  EXPECT_FALSE(node("mNameNode1", kRow, 3).visible);
  sent();
  // Place 1 is an NPC and gives the message, place 2 is player 7 and gives the request, and place
  // 3 is empty and gives neither.
  for (int place = 1; place <= 3; ++place) tap("onPlayerBtn", kRow, place);
  EXPECT_THAT(floats(), ElementsAre("@CheckNPCErro"));

  // The same reply held both rankings, so changing the tab sends nothing; the one packet found
  // comes from the tap on place 2.
  tap("onLevelRanking");
  EXPECT_THAT(sent(), ElementsAre(StartsWith("SEE_OTHER_PLAYER_INFO_C playerId: 7")));
  EXPECT_EQ(textOf("mCurrentRankNum"), "7");
  EXPECT_EQ(node("mExpNum", kRow, 1).text, "33");
}

}  // namespace
