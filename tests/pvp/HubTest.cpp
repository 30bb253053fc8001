// The hub's gates, its dots and its way into the world boss.
#include "PvpTest.h"
#include "pvp/PVPActivityPage.h"

namespace {

using namespace ZQ_pb;
class HubTest : public PvpTest {
 protected:
  // The world boss's opening times are read on the device's clock, here two hours east of UTC.
  HubTest() { options.settings["timeZone"] = "UTC+2"; }
};

TEST_F(HubTest, EachEntryOpensExactlyAtItsThreshold) {
  struct Gate {
    const char* event;
    int level, fight;
    bool byLevel;
    const char* refusal;
  };
  // byLevel tells which of the two values is the gate. The other one is high enough not to
  // interfere.
  for (const Gate& gate : {Gate{"onMainRegimentWar", 60, 1500, false, "@TeamBattleLimit"},
                           Gate{"onCampWar", 60, 2000, false, "@CampWarLimitFightValue"},
                           Gate{"onGuildWar", 12, 9000, true, "@AllianceLevelNotReached"},
                           Gate{"onManyPeopleMap", 40, 9000, true, "@MultiEliteEnterLevelLimit"},
                           Gate{"onCrossServerWar", 50, 9000, true, "@CSLevelNotEnough"}}) {
    SCOPED_TRACE(gate.event);
    // The bool counts as 0 or 1, so only the value that gates is lowered. The camp war is tried
    // with a fight value of 1999 and then 2000, the guild war at level 11 and then 12.
    setHero(gate.level - gate.byLevel, gate.fight - !gate.byLevel);
    visit("PVPActivityPage");
    // Throws away what was floated before, so only the answer to the tap is compared.
    floats();
    tap(gate.event);
    EXPECT_THAT(floats(), ElementsAre(StartsWith(gate.refusal)));
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(topPage(), "PVPActivityPage");

    setHero(gate.level, gate.fight);
    floats();
    tap(gate.event);
    EXPECT_THAT(floats(), IsEmpty());
  }
}

TEST_F(HubTest, TheCrossServerSwitchIsAskedBeforeTheLevel) {
  // Level 10 is also too low for the entry, yet the closed switch is the only reason given.
  setHero(10, 100);
  push(STATE_INFO_SYNC_S, "isCSOPen: false");
  visit("PVPActivityPage");
  tap("onCrossServerWar");
  EXPECT_THAT(floats(), ElementsAre("@CSNotBegin"));
}

TEST_F(HubTest, AutoJoinNeedsVipAndChangesWithTheReply) {
  visit("PVPActivityPage");
  tap("onAutomaticJoin");
  EXPECT_THAT(sent(), ElementsAre("WORLD_BOSS_AUTO_JOIN_C"));
  // The tap only asks; the mark appears once the reply says that joining is on.
  EXPECT_FALSE(isShown("mChoice02"));
  // The times are in milliseconds. The first is 04:00 UTC and shows as 06:00 two hours to the
  // east, the second is 12:30 and shows as 14:30. The third is not shown.
  push(WORLD_BOSS_AUTO_JOIN_S, "isAutoJoin: true startTime: [1773201600000, 1773232200000, 1773240000000]");
  EXPECT_TRUE(isShown("mChoice02"));
  EXPECT_EQ(textOf("mOpeningTimeLab"), "06:00  14:30");

  // Without VIP the tap is refused on the spot and no request goes out.
  push(PLAYER_INFO_SYNC_S, "playerInfos { playerId: 10001 vipLevel: 0 }");
  tap("onAutomaticJoin");
  EXPECT_THAT(floats(), ElementsAre("@AutoJoinNeedVIP1"));
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(HubTest, TheBossStateChoosesThePageOrTheNotice) {
  struct Route {
    const char *banner, *info, *notice, *page;
  };
  // In state 1 the banner decides: none, a boss still alive, or a dead one, and only the dead one
  // opens the final page. State 2 gives a notice and 3 opens the fight. The unknown 9 does
  // nothing.
  for (const Route& route : {Route{nullptr, "bossState: 1", "@WorldBossFirstStar", "PVPActivityPage"},
                             Route{"lastBossDead: false", "bossState: 1", "@WorldBossNotDie", "PVPActivityPage"},
                             Route{"lastBossDead: true", "bossState: 1", nullptr, "WorldBossFinalpage"},
                             Route{nullptr, "bossState: 2", "@WorldBoss30minBefore", "PVPActivityPage"},
                             Route{nullptr, "bossState: 3", nullptr, "WorldBossPage"},
                             Route{nullptr, "bossState: 9", nullptr, "PVPActivityPage"}}) {
    // Each case starts from the hub again, since the one before may have left it for another page.
    visit("PVPActivityPage");
    if (route.banner) push(FETCH_WORLD_BOSS_BANNER_S, route.banner);
    push(FETCH_WORLD_BOSS_INFO_S, route.info);
    EXPECT_EQ(floats(), route.notice ? Strings{route.notice} : Strings{}) << route.info;
    EXPECT_EQ(topPage(), route.page) << route.info;
  }
}

TEST_F(HubTest, TheCampDotIsForAStrongPlayerWhoCouldStillJoin) {
  // The hub's overall dot is expected to match the camp dot below, so the world boss and the team
  // battle are first put into states that do not light it.
  push(WORLD_BOSS_STATE_PUSH, "state: 2");
  visit("RegimentWarPage");
  push(TEAM_BATTLE_SYNC_S, "battleState: -1");
  visit("PVPActivityPage");
  struct Case {
    const char* state;
    int fight;
    bool lit;
  };
  // The dot needs more than 2000, so 2001 lights it and exactly 2000 does not, although the entry
  // itself opens at 2000. State 4 is too late, and a player who has joined, or joins
  // automatically, needs no reminder.
  for (const Case& war : {Case{"state: 2", 2001, true}, Case{"state: 3", 2001, true}, Case{"state: 3", 2000, false},
                          Case{"state: 4", 2001, false}, Case{"state: 2 isAuto: 1", 2001, false},
                          Case{"state: 2 isJoin: 1", 2001, false}}) {
    setHero(60, war.fight);
    // The doubled braces are how fmt writes a literal brace; the single pair takes the state.
    push(CAMPWAR_STATE_SYNC_S, fmt::format("mainInfo {{ {} }}", war.state));
    wait();
    EXPECT_EQ(isShown("mCampWarPoint"), war.lit) << war.state;
    EXPECT_EQ(isShowPVPActivityRedPoint(game()), war.lit) << war.state;
  }
}

}  // namespace
