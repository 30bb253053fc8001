/*
 * Checks the friend list, the recommendations and the search popup by tapping through the pages,
 * pushing server lists and reading back rows, messages and requests. There is no fixture beyond
 * ClientTest, so each test opens its own page first. The player, 10001, appears in the friend list
 * as an entry of its own, which matters wherever rows or friends are counted.
 */
#include <fmt/core.h>

#include "support/ClientTest.h"

namespace {

using namespace ZQ_pb;
using FriendTest = ClientTest;

TEST_F(FriendTest, RanksByArenaThenPowerWithTheUnrankedLast) {
  play("change FriendPage\nwait 0.1");
  // Entries a and b share rank 2 and are split by power, 3 against 1. A rank of -1 means unranked,
  // so d and e come last, again by power. Entry a is the player, hence its different id colour.
  push(FRIEND_LIST_S, R"(friendItem { name: "c" arenaRank: 5 } friendItem { name: "e" arenaRank: -1 fightValue: 1 }
      friendItem { name: "b" arenaRank: 2 fightValue: 1 } friendItem { name: "d" arenaRank: -1 fightValue: 9 }
      friendItem { name: "a" arenaRank: 2 fightValue: 3 playerId: 10001 })");
  EXPECT_THAT(column("mName", "FriendContent"), ElementsAre("a", "b", "c", "d", "e"));
  EXPECT_NE(node("mId", "FriendContent", 1).color, node("mId", "FriendContent", 2).color);

  // The player's own entry does not count as a friend, so this list is treated as empty.
  push(FRIEND_LIST_S, "friendItem { playerId: 10001 }");
  EXPECT_EQ(rowCount("FriendContent"), 0);
  EXPECT_TRUE(isShown("mFriendAddPromptNode"));
  EXPECT_EQ(textOf("mDescriptionLabel"), "");
}

TEST_F(FriendTest, TenFriendsEarnAVerdict) {
  options.showKeys = true;
  options.settings["friendDescriptionReturnSize"] = "200";
  play("change FriendPage\nwait 0.1");
  const auto describe = [this](int rank, int friends) {
    std::string list;
    // One entry more than the number of friends, because the player takes one place. The arena
    // rank equals the position, so rank decides where the player lands.
    for (int i = 1; i <= friends + 1; ++i)
      list += fmt::format("friendItem {{ playerId: {} arenaRank: {} }}", i == rank ? 10001 : i, i);
    push(FRIEND_LIST_S, list);
    return textOf("mDescriptionLabel");
  };
  // These are the edges among eleven entries: 2 is still High, 3 to 6 are Middle and 7 is Low.
  // With nine friends even first place earns no High.
  for (const auto& [rank, verdict] : {std::pair{2, "High"}, {3, "Middle"}, {6, "Middle"}, {7, "Low"}}) {
    EXPECT_THAT(describe(rank, 10), HasSubstr(verdict)) << rank;
  }
  EXPECT_THAT(describe(1, 9), Not(HasSubstr("High")));
}

TEST_F(FriendTest, AddingHidesOneButtonAndClosingReloadsTheList) {
  play("change FriendPage\ntap onFriendRecommend\nwait 0.1\ntap onAddFriend FriendRecommendContent 2\nwait 0.1");
  EXPECT_THAT(sent(), Contains("FRIEND_ADD_C targetId: 20112"));
  EXPECT_EQ(node("mName", "FriendRecommendContent", 2).text, "Seraphine ...");
  EXPECT_TRUE(node("mAddFriendNode", "FriendRecommendContent", 1).visible);
  EXPECT_FALSE(node("mAddFriendNode", "FriendRecommendContent", 2).visible);

  // Discards earlier messages, so that just those of the empty list and of the refused add are
  // compared.
  floats();
  push(RECOMMEND_FRIEND_LIST_S);
  tap("onAddFriend", "FriendRecommendContent", 1);
  EXPECT_THAT(floats(), ElementsAre(language("@FriendRecommendNoPlayer"), language("@FriendRecommendNoAddPlayer")));
  tap("onClose");
  EXPECT_THAT(sent(), Contains("FRIEND_LIST_C"));
}

TEST_F(FriendTest, SearchTakesOnlyPositiveWholeIdsBelowTheBound) {
  // A valid id goes in first. The refused inputs must leave it in place, which the search at the
  // end proves by sending 99999999, the largest id accepted.
  play("open FriendSearchPopPage\ntap onIDButton\ntype 99999999");
  for (const auto& [typed, key] : {std::pair{"abc", "@FriendSearchNoContent"},
                                   {"-4", "@FriendSearchNoContent"},
                                   {"0", "@FriendSearchNoContent"},
                                   {"1.5", "@FriendSearchNoContent"},
                                   {"100000000", "@GuildInputSearchNumber"}}) {
    tap("onIDButton");
    driver().type(typed);
    EXPECT_THAT(floats(), ElementsAre(language(key))) << typed;
  }
  tap("onFriendSearch");
  EXPECT_THAT(sent(), Contains("SEE_OTHER_PLAYER_INFO_C playerId: 99999999"));
}

}  // namespace
