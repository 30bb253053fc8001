// The stage map and the elite stages.
#include <fmt/format.h>

#include <cmath>

#include "config/GameConfig.h"
#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"
#include "item/UserItemManager.h"
#include "player/UserInfo.h"
#include "protobuf/Battle.pb.h"
#include "protobuf/Player.pb.h"
#include "runtime/Page.h"
#include "stage/BossPreview.h"
#include "stage/StageListSight.h"
#include "stage/elite/EliteMapManager.h"
#include "support/ClientTest.h"

namespace {

using namespace ZQ_pb;

// The setup in `setState` switches the server off, so a test that calls it has to push each answer
// itself. The tests without it go on from the progress of the sample log-in, and their requests
// are still answered.
class StageTest : public ClientTest {
 protected:
  // Set in the constructor because the client reads its options when it starts, which is at the
  // first use in a test body. The expected floats, such as "@MapFightTimeNotEnough", are keys for
  // this reason.
  StageTest() { options.showKeys = true; }

  // From here on the test plays the server.
  void setState(std::string_view state, int vipLevel = 5, int gold = 1000) {
    // The server goes off before the pushes, so that it can't answer over the state given here.
    // The doubled braces are the format's escape for single ones.
    play("server off");
    push(PLAYER_INFO_SYNC_S, fmt::format("playerInfos {{ playerId: 10001 vipLevel: {} gold: {} }}", vipLevel, gold));
    push(STATE_INFO_SYNC_S, state);
    // Whatever the two pushes sent or floated is thrown away, so a following `sent()` or
    // `floats()` holds only what the test itself caused.
    sent();
    floats();
  }

  // One touch that runs through the points in small steps.
  void dragThrough(const std::vector<Point>& path) {
    Scene& scene = host().scene();
    scene.touchBegan(path.front());
    for (size_t leg = 1; leg < path.size(); ++leg) {
      const Point from = path[leg - 1];
      // Step 0 is left out because the finger already stands there, and step 10 lands exactly on
      // the next point. From x 200 to 700 the finger moves to 250, 300 and so on up to 700. The
      // path must have at least one point.
      for (int step = 1; step <= 10; ++step) scene.touchMoved(from + (path[leg] - from) * (step / 10.f));
    }
    scene.touchEnded(path.back());
  }

  EliteMapManager& elite() { return game().use<EliteMapManager>(); }
  void passElite(int level, int mapId) {
    push(ELITE_MAP_INFO_SYNC_S, fmt::format("eliteMapInfos {{ level: {} mapId: {} }}", level, mapId));
  }
};

TEST_F(StageTest, TheMapEndsAtTheFirstUnbeatenBossOrTheLastOpenStage) {
  struct Case {
    int passed, olderRows;
    bool marksNew;
  };
  // The row with the bar comes on top of the older ones: with 11 passed there are 11 older rows
  // and stage 12 has the bar. With 20 passed there are 19 and no new mark, and 999 gives the same,
  // so progress past the last open stage adds no rows.
  for (const Case& c : {Case{0, 0, true}, Case{11, 11, true}, Case{20, 19, false}, Case{999, 19, false}}) {
    SCOPED_TRACE(c.passed);
    setState(fmt::format("passMapId: {} curBattleMap: 5", c.passed));
    tap("onWorldMap");
    EXPECT_EQ(rowCount("MapContent"), c.olderRows);
    EXPECT_EQ(node("mNewMapTex", "MapContentWithBar").visible, c.marksNew);
    tap("onBattlePageBtn");
  }
}

TEST_F(StageTest, TheMapOpensAtItsEndWithTheNewestStageAndItsNoteInView) {
  // The newest stage is `passed + 1`, so stopping one short of the maximum gives each open stage
  // its turn as the unbeaten one.
  for (int passed = 0; passed < GameConfig::CurrentOpenMaxMap; ++passed) {
    SCOPED_TRACE(passed + 1);
    setState(fmt::format("passMapId: {} curBattleMap: 1", passed));
    tap("onWorldMap");
    const ScrollView& maps = game().use<PageCatalogue>().page("MapPage").node<ScrollView>("mContent");
    StageListSight(maps, language("@StageFurthest")).expectOpened();
    tap("onBattlePageBtn");
  }
}

TEST_F(StageTest, ABossIsSweptOnlyIfBeatenWithTheSwitchOnAndByAVip) {
  // Stage 2 is beaten and the switch is on, so VIP level 0 is all that stands in the way of the
  // sweep.
  setState("passMapId: 2 bossFightTimes: 1 bossWipe: 1", 0);
  play("tap onWorldMap\ntap onChanllage MapContent 2");
  EXPECT_THAT(floats(), ElementsAre("@MapFightWipeBossVIPLimit"));
  EXPECT_THAT(sent(), IsEmpty());

  // This state has the default VIP level 5 and no `bossWipe`, which leaves the switch off. The tap
  // on it then reports `wipeBoss: 1`.
  setState("passMapId: 2 bossFightTimes: 1");
  tap("onWipeBoss");
  EXPECT_TRUE(node("mBossWipeNode", "MapContent", 2).visible);
  EXPECT_FALSE(node("mBossWipeNode", "MapContentWithBar").visible);
  tap("onChanllage", "MapContent", 2);
  EXPECT_THAT(sent(), ElementsAre("SYS_SETTING_C wipeBoss: 1", "BOSS_WIPE_C mapId: 2"));
  EXPECT_EQ(topPage(), "MapPage");

  // The barred row is stage 3, which isn't beaten yet, so it is fought even with the switch on.
  play("tap onChanllage MapContentWithBar\nwait 0.1");
  EXPECT_THAT(sent(), ElementsAre("BATTLE_REQUEST_C battleType: 2 battleArgs: 3"));
  EXPECT_EQ(topPage(), "BattlePage");
  EXPECT_TRUE(game().use<UserInfo>().NewBeeFightBossDone);
}

TEST_F(StageTest, WithoutBossFightsATicketIsOfferedIfThereIsOne) {
  setState("passMapId: 2 bossFightTimes: 0");
  ASSERT_GT(game().use<UserItemManager>().getCountByItemId(60002), 0);
  play("tap onWorldMap\ntap onChanllage MapContentWithBar\ntap onUse");
  EXPECT_THAT(sent(), ElementsAre(StartsWith("ITEM_USE_C itemId: 60002")));

  // The same tap is tried again once the ticket is used up. The floats of this push are dropped
  // first, so that the message expected below stands alone.
  push(PLAYER_CONSUME_S, "consumeItem { type: 8 itemId: 60002 }");
  floats();
  tap("onChanllage", "MapContentWithBar");
  EXPECT_THAT(floats(), ElementsAre("@MapFightTimeNotEnough"));
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(StageTest, AnExtraFightCostsExactlyItsStepOfTheLadder) {
  // The price goes by the extra fights already bought: 50 for the first, 100 for the second and
  // third, 200 for the fourth. Nine bought shows that it stays at 200.
  for (const auto& [bought, price] : {std::pair{0, 50}, {1, 100}, {2, 100}, {3, 200}, {9, 200}}) {
    for (const bool canPay : {true, false}) {
      SCOPED_TRACE(bought);
      // `!canPay` counts as 0 or 1, so the player has either exactly the price or one gold less:
      // 50 or 49 on the first step.
      setState(fmt::format("bossFightBuyTimes: {}", bought), 5, price - !canPay);
      play("change MapPage\ntap onBuyLimit\ntap onConfirmation");
      EXPECT_EQ(sent(), canPay ? Strings{"BUY_BOSS_FIGHT_TIMES_C times: 1"} : Strings{});
      if (!canPay) play("close DecisionPage");
    }
  }
}

TEST_F(StageTest, PerLevelProgressMergesAndThePagerReturnsToTheLastOpenChapterFought) {
  // The push names level 40 alone. Level 20 must keep what the log-in gave it, and level 80, which
  // has no record, reads as 0.
  passElite(40, 100201);
  EXPECT_EQ(elite().getPassedMapIdByLevel(40), 100201);
  EXPECT_EQ(elite().getPassedMapIdByLevel(20), 100109);
  EXPECT_EQ(elite().getPassedMapIdByLevel(80), 0);
  // Map 100204 belongs to chapter 2, which is open. No fight yet (0), a map of chapter 4 (100401)
  // and an id that is no map (7) all fall back to chapter 3.
  for (const auto& [lastFight, chapter] : {std::pair{0, 3}, {100204, 2}, {100401, 3}, {7, 3}}) {
    elite().lastFightMapId = lastFight;
    EXPECT_EQ(elite().getCurFightLevelIndex(), chapter) << lastFight;
  }

  play("relogin other");
  EXPECT_EQ(elite().getPassedMapIdByLevel(40), 0);
  EXPECT_EQ(elite().lastFightMapId, 0);
}

TEST_F(StageTest, HighestIdProgressOpensTheChapterOfTheNextMap) {
  // This must come before the first `elite()`, which starts the client and with it the reading of
  // the settings.
  options.settings["EliteMapStyle"] = "1";
  EXPECT_EQ(elite().getPassedMapIdByLevel(20), 100303);
  // Map 100109 ends chapter 1, so the next map opens chapter 2, while 100108 stays in 1. After
  // 100509 the pager stays at 5, and the unknown 100999 starts again at 1.
  for (const auto& [passed, chapter] : {std::pair{100509, 5}, {0, 1}, {100108, 1}, {100109, 2}, {100999, 1}}) {
    passElite(20, passed);
    EXPECT_EQ(elite().getCurFightLevelIndex(), chapter) << passed;
    // The progress was pushed for level 20 but is read back for level 60: in this style the level
    // makes no difference.
    EXPECT_EQ(elite().getPassedMapIdByLevel(60), passed);
  }
}

TEST_F(StageTest, ThePagerShowsOpenChaptersAndUnlocksABossWhenTheOneBeforeFalls) {
  tap("onEliteMap");
  EXPECT_EQ(textOf("mCareerName"), "Trial of Frost");
  EXPECT_FALSE(isShown("mArrowRight"));
  EXPECT_FALSE(node("mLock", "EliteMapInfoContentItem", 4).visible);
  EXPECT_TRUE(node("mLock", "EliteMapInfoContentItem", 5).visible);
  passElite(60, 100304);
  EXPECT_FALSE(node("mLock", "EliteMapInfoContentItem", 5).visible);

  // 190 to the right is too short to turn the page, and the next drag of 400, let go at height
  // 900, doesn't turn it either. The 220 further down is enough.
  driver().drag({200, 500}, {390, 500});
  driver().drag({100, 700}, {500, 900});
  EXPECT_EQ(textOf("mCareerName"), "Trial of Frost");
  driver().drag({200, 500}, {420, 500});
  EXPECT_EQ(textOf("mCareerName"), "Trial of Mist");
}

TEST_F(StageTest, AChapterDragThatLeavesTheScreenGoesBackUntilTheFingerReturns) {
  tap("onEliteMap");
  // The rows run in order on one pager, each starting from the chapter the row before left. The
  // ends at 700 and -10 are off the screen. The last two rows come back from there and turn the
  // page after all.
  const struct {
    std::vector<Point> path;
    const char* chapter;
  } drags[] = {
      {{{200, 500}, {700, 500}}, "Trial of Frost"},
      {{{200, 500}, {420, 500}}, "Trial of Mist"},
      {{{500, 500}, {-10, 500}}, "Trial of Mist"},
      {{{500, 500}, {280, 500}}, "Trial of Frost"},
      {{{200, 500}, {700, 500}, {420, 500}}, "Trial of Mist"},
      {{{500, 500}, {-10, 500}, {280, 500}}, "Trial of Frost"},
  };
  const auto& chapters = game().use<PageCatalogue>().page("EliteMapInfoPage").node<ScrollView>("mContent");
  for (const auto& [path, chapter] : drags) {
    SCOPED_TRACE(path[1].x);
    dragThrough(path);
    wait(0.5);
    EXPECT_EQ(textOf("mCareerName"), chapter);
    // A remainder of 0 means the list has come to rest on a whole page, which is why the wait
    // comes first.
    EXPECT_EQ(std::fmod(chapters.contentOffset().x, chapters.viewSize().width), 0);
  }

  // Let go above the chapters, a drag leaves them where it has taken them.
  const float before = chapters.contentOffset().x;
  driver().drag({100, 700}, {500, 900});
  wait(0.5);
  EXPECT_EQ(textOf("mCareerName"), "Trial of Frost");
  EXPECT_FLOAT_EQ(chapters.contentOffset().x, before + 400);
  // This drag of 220 to the left starts from the shifted offset and brings the list back to rest
  // on a whole page.
  driver().drag({500, 500}, {280, 500});
  wait(0.5);
  EXPECT_EQ(textOf("mCareerName"), "Trial of Frost");
  EXPECT_EQ(std::fmod(chapters.contentOffset().x, chapters.viewSize().width), 0);
}

TEST_F(StageTest, AnEliteStageIsSweptOncePassedAndOffersAFightWhenNoneIsLeft) {
  setState("eliteFightTimes: 0", 0);
  play("tap onEliteMap\ntap onHand EliteMapInfoContentItem 4");
  EXPECT_FALSE(isShown("mFastSweepNode"));
  play("tap onImmediatelyDekaron\ntap onConfirmation");
  EXPECT_THAT(sent(), ElementsAre("BUY_ELITE_FIGHT_TIMES_C times: 1"));

  play("tap onClose\ntap onHand EliteMapInfoContentItem 3\ntap onFastSweep");
  EXPECT_THAT(floats(), ElementsAre("@MapFightWipeBossVIPLimit"));
  // The popup of boss 3 is still open and takes up the new state in place: two fights left and a
  // VIP level that may sweep.
  setState("eliteFightTimes: 2");
  EXPECT_EQ(textOf("mTodaySurplusNum"), "@TodaySurpluseNum2");
  tap("onFastSweep");
  EXPECT_THAT(sent(), ElementsAre("BOSS_WIPE_C mapId: 100303"));

  // The slots show the equipment (x1), the item (x2) and then the treasure in state 3 (x3). The
  // treasure in state 2 with its 9 pieces gets no slot.
  push(BOSS_WIPE_S, R"(mapId: 100303 award { exp: 70 drop {
      item { itemType: 30000 itemId: 60001 itemCount: 2 } detailEquip { itemId: 601054 count: 1 }
      treasure { state: 2 item { itemType: 30000 itemId: 60002 itemCount: 9 } }
      treasure { state: 3 item { itemType: 30000 itemId: 60003 itemCount: 3 } item { itemType: 30000 itemId: 1 } } } })");
  EXPECT_THAT((Strings{textOf("mRewardNum01"), textOf("mRewardNum02"), textOf("mRewardNum03"), textOf("mGetExpNum")}),
              ElementsAre("x1", "x2", "x3", "70"));
  EXPECT_TRUE(isShown("mRewardNode04")) << "an unknown item keeps its slot";
  EXPECT_FALSE(isShown("mRewardNode05"));
  // The unknown item is reported as an error, which has to be taken here or the end of the test
  // would fail on it.
  EXPECT_THAT(errors(), ElementsAre(HasSubstr("itemCfg")));
  tap("onConfirm");
  EXPECT_EQ(topPage(), "EliteMapRewardPopup");
  EXPECT_EQ(elite().lastFightMapId, 100303);
}

TEST_F(StageTest, ALostEliteFightLeadsBackToItsChapter) {
  // The arrow leads from chapter 3 to chapter 2, and the wait lets the pages finish sliding before
  // boss 9 is tapped, hence map 100209.
  play("tap onEliteMap\ntap onArrowLeft\nwait 0.5\ntap onHand EliteMapInfoContentItem 9\ntap onImmediatelyDekaron");
  EXPECT_THAT(sent(), Contains("BATTLE_REQUEST_C battleType: 6 battleArgs: 100209"));
  wait(8);
  EXPECT_THAT(pages(), ElementsAre("BattlePage", "EliteMapLosePopup"));
  tap("onConfirm");
  EXPECT_EQ(textOf("mCareerName"), "Trial of Mist");
}

TEST_F(StageTest, ALineUpClosesItsGapsAndKeepsEachBossToItsFourSkillLabels) {
  // The qualities belong to places in the id list. Dropping the 0 doesn't shift them, or the
  // second boss would have quality 2 instead of 3.
  auto bosses = bossLineUp(game(), {0, 209, 101, 109}, {1, 2, 3});
  ASSERT_EQ(bosses.size(), 2u);
  EXPECT_EQ(bosses[1].name, "Field Rat");
  EXPECT_EQ(bosses[1].quality, 3);

  // With six skills the first boss still fills only labels 1 to 4. Label 5 starts the second boss,
  // so "e" must not appear there.
  bosses[0].skillName = {"a", "b", "c", "d", "e", "f"};
  play("open EliteMapRewardPopup");
  showBossLineUp(game().use<PageCatalogue>().page("EliteMapRewardPopup"), bosses);
  EXPECT_THAT((Strings{textOf("mSkillName4"), textOf("mSkillName5"), textOf("mSkillName6")}),
              ElementsAre("d", bosses[1].skillName.at(0), ""));
  EXPECT_FALSE(isShown("mEnemyNode3"));
}

}  // namespace
