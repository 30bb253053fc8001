// The gift list, gift codes and the ranking.
#include <fmt/core.h>

#include "activity/ActivityInfo.h"
#include "config/ShopTables.h"
#include "mainscene/GiftList.h"
#include "support/ClientTest.h"

namespace {

using namespace ZQ_pb;

class GiftTest : public ClientTest {
 protected:
  // Goes through the main page first, so it works from whichever page is open.
  void openGifts() { play("tap onMainPageBtn\ntap onMainGift"); }

  // Replaces the whole list of open activities, without a server message.
  void openActivities(const std::vector<ActivityInfo::Listed>& list) { game().use<ActivityInfo>().setOpenList(list); }
};

// A claimed gift leaves the top, so tapping row 1 twice claims gifts 1 and 2. The dot stays lit
// until the second is taken, and row 3 has no button to tap.
TEST_F(GiftTest, ClaimableGiftsComeFirstAndHoldTheDot) {
  openGifts();
  EXPECT_THAT(column("mGiftName", "GiftContent"),
              ElementsAre("Welcome Gift", "Level 60 Gift", "Newcomer Gift (day 5)", "Month Card (day 12)"));
  EXPECT_FALSE(node("mRewardBtnNode", "GiftContent", 3).visible);
  // Drops the requests made while opening, so the check below sees the claims alone.
  sent();
  play("tap onRewardBtn GiftContent 1\nwait 0.1");
  EXPECT_TRUE(isShown("mGiftPoint"));
  play("tap onRewardBtn GiftContent 1\nwait 0.1");
  EXPECT_THAT(sent(), ElementsAre("MISSION_BONUS_C id: 1", "MISSION_BONUS_C id: 2"));
  EXPECT_FALSE(isShown("mGiftPoint"));

  play("tap onClose\ntap onMainGift");
  EXPECT_THAT(sent(), ElementsAre("MISSION_LIST_C type: 0"));
}

// An item reads type_id_count with an optional profession as fourth field; commas part the items,
// and a semicolon parts the common ones from those tied to a profession. For profession 2 the item
// ending in _1 is left out and the one ending in _2 is shown. Three semicolon parts give an empty
// text, and an item without a count ends the list, dropping the valid one behind it.
TEST_F(GiftTest, TheRewardTextFollowsTheProfession) {
  const struct {
    int type;
    const char* reward;
    const char* text;
  } cases[] = {
      {3, "10000_1002_5;10000_1001_1_1,10000_1001_2_2", "Coins*5 Diamonds*2 "},
      {2, "10000_1002_5;10000_1001_1_1", "Coins*5 "},
      {2, "10000_1002_5;10000_1001_2_2;10000_1001_3_2", ""},
      {1, "10000_1002_5,10000_1001,10000_1001_7", "Coins*5 "},
  };
  for (const auto& [type, reward, text] : cases) {
    EXPECT_EQ(giftRewardText(game(), {.type = type, .reward = reward}, 2), text) << reward;
  }
}

// Four activities are open, but 19 brings no picture: one turn by time and two by button, three
// steps in all, are back at the first.
TEST_F(GiftTest, TheBannerTurnsAndStartsOverWhenItsListHasShrunk) {
  const std::vector<int> ids = game().use<ActivityInfo>().ids();
  openActivities({{ids[0], 1}, {ids[1], 1}, {ids[2], 1}, {19, 1}});
  openGifts();
  const auto picture = [this] { return node("mActivityPic").image; };
  const std::string first = picture();
  wait(3.1);
  EXPECT_NE(picture(), first);
  play("tap onRightActivityBtn\ntap onRightActivityBtn");
  EXPECT_EQ(picture(), first);

  // Left from the first picture goes round to the third. With two activities on the next opening
  // that position no longer exists, so the banner starts over.
  play("tap onLeftActivityBtn\ntap onClose");
  openActivities({{ids[0], 1}, {ids[1], 1}});
  tap("onMainGift");
  EXPECT_EQ(picture(), first);

  tap("onClose");
  openActivities({});
  tap("onMainGift");
  EXPECT_FALSE(isShown("mActivityNode"));
}

TEST_F(GiftTest, OnlyAnAcceptedCodeIsSentAndItsRefusalIsTold) {
  openGifts();
  sent();
  // OLD is accepted, but the four-byte UTF-8 character typed next is refused and leaves no code
  // behind, so confirming asks for one.
  play("tap onCDKExchange\ntap onInput\ntype OLD\ntap onInput\ntype \xF0\x9F\x98\x80\ntap onConfirmation");
  EXPECT_THAT(floats(), ElementsAre(language("@NameHaveForbbidenChar"), language("@PleaseEnterCDKFirst")));
  play("tap onInput\ntype NOPE\ntap onConfirmation\nwait 0.1\npush USE_CDK_S status: 0\npush USE_CDK_S status: 6");
  EXPECT_THAT(sent(), ElementsAre("USE_CDK_C cdkey: \"NOPE\""));
  // Status 0 floats nothing; the two messages belong to the reply for NOPE and to status 6.
  EXPECT_THAT(floats(), ElementsAre(language("@CDKeyNumNotExist"), language("@CDKeyNumSameKeyUsed")));
}

class RankingTest : public ClientTest {
 protected:
  static constexpr const char* kRow = "FightingRankingContent";

  void openRanking() { play("tap onMainPageBtn\ntap onFightingRanking\nwait 0.1"); }

  // The player id is 500 plus the rank, so a tap on a row can be traced: rank 30 gives 530.
  // Further fields go in through the last argument.
  static std::string player(int rank, std::string_view name, std::string_view more = "") {
    return fmt::format("rankInfo {{ rank: {} name: '{}' cfgItemId: 1 playerId: {} {} }} ", rank, name, 500 + rank,
                       more);
  }
};

// Going back to a tab within a visit sends nothing. A new visit asks again but shows the old list
// meanwhile, as the name appears with the server off.
TEST_F(RankingTest, EachTabAsksOnceAVisit) {
  openRanking();
  EXPECT_EQ(textOf("mRankingNum"), "17");
  play("tap onHunter\nwait 0.1");
  EXPECT_EQ(textOf("mRankingNum"), language("@NotInRanking"));
  play("tap onWarrior\ntap onWarrior\nwait 0.1");
  EXPECT_THAT(sent(), ElementsAre("PROF_RANK_LIST_C profType: 1", "PROF_RANK_LIST_C profType: 2"));

  play("server off");
  openRanking();
  EXPECT_EQ(node("mName", kRow).text, "Thorgrim");
  EXPECT_THAT(sent(), ElementsAre("PROF_RANK_LIST_C profType: 1"));
}

// Two dashes mean that no list has come yet, which differs from the text for a player outside the
// ranking. Warrior's own rank, 17, survives the visits to other tabs.
TEST_F(RankingTest, ATabWithoutAListShowsNoOwnRankUntilItsListComes) {
  openRanking();
  play("server off\ntap onHunter");
  EXPECT_EQ(textOf("mRankingNum"), "--");
  push(PROF_RANK_LIST_S, "selfRank: 40 " + player(1, "Hunter"));
  EXPECT_EQ(textOf("mRankingNum"), "40");
  play("tap onMaster\ntap onWarrior");
  EXPECT_EQ(textOf("mRankingNum"), "17");
}

// The replies carry no profession, so they are matched to the requests by order. The error uses up
// Master's turn, then the next list goes to Warrior and the last to Hunter.
TEST_F(RankingTest, ALateReplyIsFiledUnderTheProfessionAskedFor) {
  play("server off");
  openRanking();
  play("fail timeout\ntap onMaster\ntap onWarrior\ntap onHunter");
  push(ERROR_CODE, fmt::format("zqCode: {} errCode: 1", static_cast<int>(PROF_RANK_LIST_C)));
  push(PROF_RANK_LIST_S, player(1, "Warrior"));
  // Hunter is the open tab, so a list filed under Warrior must add no rows to it.
  EXPECT_EQ(rowCount(kRow), 0);
  push(PROF_RANK_LIST_S, player(1, "Hunter"));
  EXPECT_THAT(column("mName", kRow), ElementsAre("Hunter"));
  tap("onWarrior");
  EXPECT_THAT(column("mName", kRow), ElementsAre("Warrior"));
}

TEST_F(RankingTest, RowsAreSortedAndKeepNothingWhenReused) {
  openRanking();
  std::string list;
  // Sent from the last rank to the first, so that the page has to sort. The top ten have a title,
  // a role and an alliance; the others have a title number of 99 and an alliance name without an
  // id, which counts as no alliance.
  for (int rank = 30; rank >= 1; --rank) {
    const char* more =
        rank <= 10 ? "title: 1 roleItemId: 7 allianceName: 'Oath' allianceId: 4" : "title: 99 allianceName: 'X'";
    list += player(rank, fmt::format("P{}", rank), more);
  }
  push(PROF_RANK_LIST_S, list);
  EXPECT_EQ(node("mGuildName", kRow, 1).text, "Oath(ID 4)");
  EXPECT_TRUE(node("mTrophy02", kRow, 2).visible);
  EXPECT_FALSE(node("mTrophyBG04", kRow, 2).visible);
  EXPECT_THAT(shownText(), HasSubstr("["));

  // Looking up a far row brings it into view, where it may reuse a row of the top ten. Trophy,
  // picture and guild of that one must be gone, and so must the title's bracket.
  for (int rank = 20; rank <= 30; ++rank) {
    EXPECT_FALSE(node("mTrophy01", kRow, rank).visible);
    EXPECT_EQ(node("mMerPic", kRow, rank).image, "");
    EXPECT_EQ(node("mGuildName", kRow, rank).text, language("@NoAlliance"));
  }
  EXPECT_THAT(shownText(), Not(HasSubstr("[")));
  sent();
  tap("onHand", kRow, 30);
  EXPECT_THAT(sent(), ElementsAre("SEE_OTHER_PLAYER_INFO_C playerId: 530"));
}

}  // namespace
