// The world boss's store, its fight and its result.
#include "PvpTest.h"
#include "pvp/worldboss/WorldBossManager.h"

namespace {

using namespace ZQ_pb;

class WorldBossTest : public PvpTest {
 protected:
  // Ten billion hit points overflow 32 bits, hence int64_t. `times` stands at the top level of the
  // message; its leftTime is in milliseconds, its rebirthLeftTime in seconds.
  void fight(int64_t hp, std::string_view times = "leftTime: 600000") {
    push(FETCH_WORLD_BOSS_INFO_S, fmt::format("bossState: 3 bossInfo {{ monsterId: 1409 maxHp: 10000000000 }} "
                                              "needRebirthCost: 50 curRankItemInfo {{ currBossHp: {} }} {}",
                                              hp, times));
  }

  // The visit comes first, as it throws away the requests sent so far; what a test reads
  // afterwards was sent since the fight's data came.
  void enterFight(int64_t hp = 9'000'000'000, std::string_view times = "leftTime: 600000") {
    visit("WorldBossPage");
    fight(hp, times);
    wait();
  }

  // Reading sent() empties it, so each call counts the requests since the last reading.
  int infoRequests() { return static_cast<int>(std::ranges::count(sent(), "FETCH_WORLD_BOSS_INFO_C")); }
  bool canBeReborn() { return node("mImmediatelyResurrection").enabled && node("mBornOfFire").enabled; }
};

TEST_F(WorldBossTest, TheFirstIdGivesTheTypeAndTheLastTheNameUntilAnotherPlayerLogsIn) {
  push(WORLD_BOSS_STATE_PUSH, "state: 3 activityBossId: 2");
  enterFight();
  EXPECT_EQ(rowCount("WorldBossSpecialPage"), 1);
  EXPECT_EQ(textOf("mWoldBossName"), "@DemonReformElder Gloomroot");
  EXPECT_EQ(game().use<WorldBossManager>().GetSpineConfig(), "monster/giant");

  driver().setServerOn(true);
  driver().relogin(false);
  EXPECT_EQ(game().use<WorldBossManager>().getBossType(), WorldBossManager::BossType::none);
}

TEST_F(WorldBossTest, TheLastTenthOfTheHitPointsIsHidden) {
  // One point above a tenth of ten billion is still shown; the push below brings it to exactly a
  // tenth, which is already hidden.
  enterFight(1'000'000'001);
  EXPECT_EQ(textOf("mwoldBossHpNum"), "1000000001/10000000000");
  push(WORLD_BOSS_ATTACK_PUSH_S, "harm: 5000000000 currBossHp: 1000000000 selfHarm: 7000000000");
  EXPECT_EQ(textOf("mwoldBossHpNum"), "???? /10000000000");
  EXPECT_TRUE(isShown("mWoldBossHpAni"));
  EXPECT_EQ(node("mNumLabel", "BattleNormalNum").text, "-5000000000");
  EXPECT_EQ(textOf("mMyHurtNum"), "7000000000");
}

TEST_F(WorldBossTest, TheRebirthCooldownComesBeforeTheAttackCountdown) {
  enterFight(9'000'000'000, "leftTime: 90500 rebirthLeftTime: 3 actionLeftTime: 20");
  // 90.5 seconds are rounded up to 91.
  EXPECT_EQ(textOf("mSurplusTimeNum"), "00:01:31");
  EXPECT_EQ(textOf("mResurrectionTimeNum"), "@AttackCoolTime(3)");
  EXPECT_FALSE(canBeReborn());
  push(WORLD_BOSS_ATTACK_PUSH_S, "currBossHp: 5");
  wait(3);
  // This push resets no clock: 90.5 - 3 leaves 87.5, shown as 88 seconds, and not the 999. The
  // attack countdown reads 57, which is neither 20 - 3 nor the new 2.
  fight(5, "leftTime: 999000 actionLeftTime: 2");
  wait();
  EXPECT_EQ(textOf("mResurrectionTimeNum"), "@AutoAttackCoolTime(57)");
  EXPECT_EQ(textOf("mSurplusTimeNum"), "00:01:28");
  EXPECT_TRUE(canBeReborn());
}

TEST_F(WorldBossTest, ARebirthLocksTheButtonsUntilItsCooldownOrItsFailure) {
  enterFight();
  setGold(20);
  tap("onBornOfFire");
  EXPECT_THAT(floats(), ElementsAre("@GoldNotEnough"));
  tap("onImmediatelyResurrection");
  EXPECT_THAT(sent(), ElementsAre("WORLD_BOSS_REBIRTH_C type: 1"));
  EXPECT_FALSE(canBeReborn());
  push(ERROR_CODE, "errCode: 23003");
  EXPECT_TRUE(canBeReborn());

  tap("onImmediatelyResurrection");
  driver().fail(PacketFailure::hostTimeout);
  EXPECT_TRUE(canBeReborn());

  setGold(50);
  tap("onBornOfFire");
  push(WORLD_BOSS_REBIRTH_S, "type: 2 needRebirthCost: 80");
  EXPECT_THAT(textOf("mBMConsumeNum"), HasSubstr("80"));
  // The rebirth has succeeded by now, so the same error no longer unlocks the buttons; the
  // cooldown does, within 5.1 seconds.
  push(ERROR_CODE, "errCode: 23003");
  EXPECT_FALSE(canBeReborn());
  wait(5.1);
  EXPECT_TRUE(canBeReborn());
}

TEST_F(WorldBossTest, AFightThatShouldBeOverIsAskedAfterOnlyWithTheRanking) {
  // With no hit points left, the ranking is asked for between 4 and 5.1 seconds, and only its
  // answer, still at 0, leads to a request for the fight's info.
  enterFight(0);
  wait(4);
  EXPECT_THAT(sent(), IsEmpty());
  wait(1.1);
  EXPECT_THAT(sent(), ElementsAre("WORLD_BOSS_RANK_C"));
  push(WORLD_BOSS_RANK_S, "currBossHp: 0");
  EXPECT_EQ(infoRequests(), 1);

  visit("PVPActivityPage");
  enterFight(5, "leftTime: 1000");
  wait(1.1);
  EXPECT_EQ(infoRequests(), 1);
  fight(5, "leftTime: 0");
  // An answer that still says 0 isn't followed at once by another request, which would make a
  // loop; the next one comes between 3 and 4 seconds later.
  wait(3);
  EXPECT_EQ(infoRequests(), 0);
  wait(1);
  EXPECT_EQ(infoRequests(), 1);
}

TEST_F(WorldBossTest, AKilledBossLeadsToTheResultWithTheKillerOnTop) {
  constexpr const char* kResult = R"(bossState: 1 lastBossInfo {
    bossRankItem { playerName: "C" rankIndex: 2 } bossRankItem { playerName: "B" rankIndex: 1 }
    bossRankItem { playerName: "A" rankIndex: 5 type: 2 rewardInfo: "10000_1001_7,10000_1002_9" } })";
  enterFight();
  push(FETCH_WORLD_BOSS_INFO_S, kResult);
  ASSERT_EQ(topPage(), "WorldBossFinalpage");
  // The repeated result must not add rows: the ranking below still has two.
  push(FETCH_WORLD_BOSS_INFO_S, kResult);
  EXPECT_EQ(node("mPlayerName", "WorldBossKillCompletePage").text, "A");
  EXPECT_EQ(node("mNum2", "WorldBossKillCompletePage").text, "x9");
  EXPECT_FALSE(node("mRewardNode3", "WorldBossKillCompletePage").visible);
  // The item of type 2 goes to the top and not into the ranking, whose rows are sorted by
  // rankIndex.
  EXPECT_THAT(column("mPlayerName", "WorldBossKillRankingContent"), ElementsAre("1 B", "2 C"));

  push(FETCH_WORLD_BOSS_INFO_S, "bossState: 1");
  EXPECT_EQ(topPage(), "PVPActivityPage");
}

}  // namespace
