// The arena: opponents and challenges, the ranking, the honour shop and the records.
#include "mainscene/NoticePointState.h"
#include "pvp/PvpTest.h"

namespace {

using namespace ZQ_pb;

constexpr const char* kOpponent = "ArenaContent";
constexpr const char* kRanked = "ArenaRankingContent";
constexpr const char* kGood = "ArenaHonorShopContent";

// One number serves as id, name and rank: player("defender", 7) is the player with id 7, called
// P7, at rank 7. Further fields go in through `more`, as text-format fields.
std::string player(std::string_view field, int rank, std::string_view more = "") {
  return fmt::format(R"({} {{ identityType: 2 cfgItemId: 1 playerId: {} name: "P{}" rank: {} {} }} )", field, rank,
                     rank, rank, more);
}

class ArenaTest : public PvpTest {
 protected:
  // The player is tenth; the rows are a monster of rank 3 and the players of ranks 7 and 12, the first with a
  // mercenary whose id is unknown.
  void pushLadder(int challenges) {
    // The rows go out unsorted, as 12, 7 and 3. Sorted by rank they become row 1 for the monster,
    // row 2 for P7 and row 3 for P12, which are the row numbers that the taps below rely on.
    push(ARENA_DEFENDER_LIST_SYNC_S,
         player("self", 10, fmt::format("surplusChallengeTimes: {} nextBuyPrice: 20", challenges)) +
             player("defender", 12) + player("defender", 7, R"(rankAwardsStr: "10000_1001_60" roleItemId: 7)") +
             R"(defender { identityType: 1 cfgItemId: 1301 name: "Npc" rank: 3 })");
  }

  // The list comes before the visit, so the page opens with rows and a count of challenges instead
  // of asking for them.
  void enter(int challenges) {
    pushLadder(challenges);
    visit("ArenaPage");
  }

  void pushGoods(int count) {
    std::string goods = "refreshCostHonor: 100";
    for (int i = 1; i <= count; ++i) {
      // Good number i has the id "g" and i, and costs 100 times i, so "g3" costs 300. A count of 0
      // sends a list without goods.
      goods += fmt::format(R"( shopItems {{ id: "g{}" itemType: 30000 itemId: 60001 costHonor: {} }})", i, 100 * i);
    }
    push(HONOR_SHOP_LIST_S, goods);
  }

  // Only this feature's: the battle page has requests of its own.
  Strings challenges() {
    // sent() hands out what was requested since its last call, so the requests dropped by this
    // filter are gone for later checks too. Purchases of challenges stay in, as their name also
    // contains the word.
    Strings requests = sent();
    std::erase_if(requests, [](const std::string& request) { return request.find("CHALLENGE") == std::string::npos; });
    return requests;
  }
};

TEST_F(ArenaTest, AListIsSortedAndCachedWhileAReplacementKeepsItsOrder) {
  pushLadder(1);
  driver().change("ArenaPage");
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_THAT(column("mArenaName", kOpponent), ElementsAre("Npc@ArenaPlayType", "P7", "P12"));
  EXPECT_THAT(node("mReward", kOpponent, 2).text, testing::AllOf(HasSubstr("Diamonds 60"), Not(HasSubstr("#v"))));

  tap("onReplacement");
  EXPECT_THAT(sent(), ElementsAre("REPLACE_DEFENDER_LIST_C playerId: 10001"));
  // The replacement arrives as 9 and 5 and must stay so, unlike the first list. The empty answer
  // after it leaves these rows standing.
  push(REPLACE_DEFENDER_LIST_S, player("defender", 9) + player("defender", 5));
  push(REPLACE_DEFENDER_LIST_S, "");
  EXPECT_THAT(column("mArenaName", kOpponent), ElementsAre("P9", "P5"));
}

TEST_F(ArenaTest, OnlyABetterRankIsChallengedAndTheBattlePageFollowsAtOnce) {
  enter(1);
  // Row 3 is P12, who stands below the player's tenth place. The three taps bring two hints and no
  // request.
  tap("mDekaron", kOpponent, 3);
  tap("onHand", kOpponent, 1);
  tap("onMerHand", kOpponent, 2);
  EXPECT_THAT(floats(), ElementsAre("@ArenaLowPlayer", "@CheckNPCErro"));
  EXPECT_THAT(sent(), IsEmpty());
  // Row 1 is the monster of rank 3, whose cfgItemId goes along as monsterId. For a player, as in
  // the next test, monsterId is 0.
  tap("mDekaron", kOpponent, 1);
  wait();
  EXPECT_THAT(challenges(), ElementsAre("CHALLENGE_DEFENDER_C defendeRank: 3 monsterId: 1301"));
  EXPECT_THAT(pages(), Not(Contains("ArenaPage")));
}

TEST_F(ArenaTest, APurchaseRetriesTheChallengeThatAskedForIt) {
  enter(0);
  // With no challenge left the tap leads to a purchase. Rank 7 is remembered meanwhile, and its
  // challenge goes out as soon as the answer brings one challenge, without a second tap.
  tap("mDekaron", kOpponent, 2);
  tap("onConfirmation");
  push(BUY_CHALLENGE_TIMES_S, "surplusChallengeTimes: 1 nextBuyPrice: 40");
  EXPECT_THAT(challenges(), ElementsAre("BUY_CHALLENGE_TIMES_C", "CHALLENGE_DEFENDER_C defendeRank: 7 monsterId: 0"));

  wait();
  visit("ArenaPage");
  tap("onPurchaseTimes");
  // The price is the 40 from the purchase's answer, although the list had said 20.
  EXPECT_THAT(textOf("mDecisionTex"), HasSubstr("40"));
}

TEST_F(ArenaTest, APendingChallengeIsDropped) {
  const std::vector<std::function<void()>> causes{
      [this] { pushLadder(0); },
      [this] { play("change PVPActivityPage\nchange ArenaPage"); },
      [this] {
        push(BUY_CHALLENGE_TIMES_S, "surplusChallengeTimes: 0");
        tap("onCancel");
      },
  };
  for (const auto& cause : causes) {
    // The round before ended with an answer that left one challenge, so the count has to go back
    // to zero, or the tap would challenge at once.
    enter(0);
    tap("mDekaron", kOpponent, 2);
    tap("onCancel");
    cause();
    // This answer would set off a challenge that is still remembered, as in the purchase test. No
    // request shows that the cause has made the page forget it.
    push(BUY_CHALLENGE_TIMES_S, "surplusChallengeTimes: 1");
    EXPECT_THAT(challenges(), IsEmpty());
  }
}

TEST_F(ArenaTest, TheCachedRankingShowsAtOnceWithTheLatestOwnRank) {
  enter(1);
  tap("onRanking");
  push(ARENA_RANKING_LIST_S, player("self", 55) + player("rankInfo", 7) + player("rankInfo", 2));
  // The ranking keeps the order in which it was sent, so rank 7 is row 1 and rank 2 is row 2.
  EXPECT_THAT(column("mRankingNum", kRanked), ElementsAre("7", "2"));
  EXPECT_TRUE(node("mTrophyBG04", kRanked, 1).visible);
  EXPECT_TRUE(node("mTrophy02", kRanked, 2).visible);
  EXPECT_FALSE(node("mTrophyBG04", kRanked, 2).visible);

  visit("PVPActivityPage");
  enter(1);
  tap("onRanking");
  EXPECT_THAT(sent(), ElementsAre("ARENA_RANKING_LIST_C"));
  // No second ranking has been pushed, so these two rows come from the cache. The own rank is the
  // 10 of the latest list, not the 55 of the old ranking.
  EXPECT_EQ(rowCount(kRanked), 2);
  EXPECT_EQ(node("mRankingNum", "ArenaPage").text, "10");
}

TEST_F(ArenaTest, OnlyAnEntryWithAMercenaryShowsItsRing) {
  const auto rings = [this](const char* layout) {
    return std::vector<bool>{node("mMerNode", layout, 1).visible, node("mMerNode", layout, 2).visible};
  };
  push(ARENA_DEFENDER_LIST_SYNC_S,
       player("self", 10) + player("defender", 12, "roleItemId: 7") + player("defender", 7));
  visit("ArenaPage");
  // P12 was sent first, but sorting puts P7 above him, so the ring belongs to row 2. The ranking
  // below isn't sorted, and its ring stays in row 1.
  EXPECT_THAT(rings(kOpponent), ElementsAre(false, true));
  EXPECT_THAT(node("mMerPic", kOpponent, 2).image, Not(IsEmpty()));

  tap("onRanking");
  push(ARENA_RANKING_LIST_S, player("self", 10) + player("rankInfo", 2, "roleItemId: 8") + player("rankInfo", 7));
  EXPECT_THAT(rings(kRanked), ElementsAre(true, false));
}

TEST_F(ArenaTest, AGoodCostsItsHonourAndLeavesNoCellBehind) {
  enter(1);
  play("tap onHonorExchange\ntap onHonorExchange");
  EXPECT_THAT(sent(), ElementsAre("HONOR_SHOP_LIST_C"));
  pushGoods(6);
  // An empty list after a full one doesn't clear the shop: the taps below still find the six
  // goods.
  pushGoods(0);
  pushBalance("honorValue: 200");
  tap("onbuy", kGood, 3);
  EXPECT_THAT(floats(), ElementsAre("@HonorExchangeHonorValueNotEnough"));
  // "g2" costs exactly the 200 that the player has, which is enough, while "g3" for 300 is refused
  // without a request.
  tap("onbuy", kGood, 2);
  EXPECT_THAT(sent(), ElementsAre(R"(HONOR_SHOP_BUY_C id: "g2")"));

  push(HONOR_SHOP_BUY_S, R"(id: "g2")");
  EXPECT_THAT(column("mHonorShopNum", kGood),
              ElementsAre("100@Honor", "300@Honor", "400@Honor", "500@Honor", "600@Honor"));
  // The purchase's answer removes the good but doesn't touch the honour, which was last set by the
  // pushed balance.
  EXPECT_EQ(textOf("mNowHonorNum"), "200");

  // Both goods share an id but not a price. Row 2 costs 900 and must be refused with 200 honour. A
  // search by id would find the first for 100 and buy it.
  push(HONOR_SHOP_LIST_S, R"(shopItems { id: "twin" itemType: 30000 itemId: 60001 costHonor: 100 }
                             shopItems { id: "twin" itemType: 30000 itemId: 60001 costHonor: 900 })");
  tap("onbuy", kGood, 2);
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(ArenaTest, AnotherPlayerInheritsNeitherListNorCountNorPrice) {
  enter(3);
  driver().setServerOn(true);
  driver().relogin(false);
  driver().setServerOn(false);
  // Takes away the requests of the log-in, so that the next check sees the page's own.
  sent();
  driver().change("ArenaPage");
  EXPECT_THAT(sent(), ElementsAre("ARENA_DEFENDER_LIST_C playerId: 10002"));
  EXPECT_EQ(textOf("mRemainingChallengesNum"), "");
  // The new player's price isn't known yet, so the tap opens no question over the page.
  tap("onPurchaseTimes");
  EXPECT_EQ(topPage(), "ArenaPage");
}

TEST_F(ArenaTest, RecordsShowTheNewestFirstCleanedAndPutTheDotOut) {
  constexpr const char* kRecord = "ArenaRecordContent";
  enter(1);
  EXPECT_TRUE(isShown("mRecordRedPoint"));
  tap("onArenaRecord");
  EXPECT_THAT(sent(), ElementsAre(StartsWith("MAIL_INFO_C")));
  push(MAIL_INFO_S, R"(
    mails { id: 9101 type: ARENA_ALL mailId: 3 params: ["<Eve>", "8", "Eve", "77", "45", "2"] }
    mails { id: 9102 type: ARENA_ALL mailId: 0 title: "<br/>&" params: ["short"] })");
  EXPECT_EQ(node("mArenaRecordTex", kRecord, 1).text, "*br/**");
  EXPECT_THAT(node("mArenaRecordTex", kRecord, 2).text, StartsWith("*Eve* defeated you"));
  EXPECT_EQ(node("mLv", kRecord, 2).text, "LV.45");
  // Row 1 has too few parameters to name a player and sends nothing. Row 2 yields the 77 among its
  // parameters.
  tap("onHand", kRecord, 1);
  tap("onHand", kRecord, 2);
  EXPECT_THAT(sent(), ElementsAre("SEE_OTHER_PLAYER_INFO_C playerId: 77"));

  // An unknown mailId still gets a row, with level 0, and is reported as an error.
  push(MAIL_INFO_S, R"(mails { id: 9103 type: ARENA_ALL mailId: 9999 params: ["Eve", "77", "45", "2"] })");
  EXPECT_EQ(node("mLv", kRecord, 1).text, "LV.0");
  EXPECT_THAT(errors(), Not(IsEmpty()));

  tap("onClose");
  EXPECT_FALSE(isShown("mRecordRedPoint"));
  EXPECT_FALSE(game().use<NoticePointState>().ARENARECORD_POINT);
}

}  // namespace
