/*
 * Checks the guild pages from prefetch, joining and founding through popups, boss, members and
 * shop to a change of player. enter opens the page with the sample server answering, and
 * enterOffline then switches the server off, so that later state comes from the test's own pushes.
 * Reading sent() or floats() also empties them, so a bare call throws away earlier entries before
 * the next exact comparison. Most tests are one running story in which each push changes the state
 * the next step relies on.
 */
#include <fmt/core.h>

#include "guild/GuildDataManager.h"
#include "host/scene/Layout.h"
#include "host/services/TimeCalculator.h"
#include "support/ClientTest.h"

using namespace ZQ_pb;

namespace {

class GuildTest : public ClientTest {
 protected:
  // Opens the guild page and lets its prefetch finish.
  void enter(const char* account = "hero") {
    // Has to be set before the page is opened. The account hero belongs to a guild, while other
    // has none and lands on the join list.
    options.settings["account"] = account;
    play("tap onMainPageBtn\ntap onMainGuild\nwait 1");
    // Drops the requests made while opening, so that tests can compare the exact list of their
    // own.
    sent();
  }

  // The prefetch is answered before the server goes off, so the lists are filled, but later
  // requests get no reply unless the test pushes one.
  void enterOffline(const char* account = "hero") {
    enter(account);
    driver().setServerOn(false);
  }

  // Replaces the player's own member record; more is appended as further fields of the same
  // message, such as isInBattle. Rank 0 may not open the boss and rank 1 may, but rank 1 is still
  // refused the away times in the member list.
  void becomeRank(int rank, const std::string& more = "") {
    push(ALLIANCE_ENTER_S, "hasAlliance: true myInfo { id: 10001 postion: " + std::to_string(rank) + " } " + more);
  }

  void type(std::string_view event, std::string_view text) {
    tap(event);
    driver().type(text);
  }

  // The sample texts up to their first slot.
  testing::Matcher<Strings> said(std::string_view key) {
    // A text without a slot makes find return npos, and substr then keeps the whole text.
    // ElementsAre also demands that this is the one message shown.
    const std::string text = language(key);
    return ElementsAre(StartsWith(text.substr(0, text.find('#'))));
  }
};

TEST_F(GuildTest, ListsArePrefetchedInStagesAndOnlyOnce) {
  play("tap onMainPageBtn");
  sent();
  play("tap onMainGuild\nwait 0.2");
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_ENTER_C", "ALLIANCE_MEMBER_C"));
  wait(1);
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_SHOP_C", "ALLIANCE_RANKING_C"));
  // The damage ranking is not part of the earlier stages; it is requested once the boss state 2 is
  // known.
  push(ALLIANCE_CREATE_S, "bossState: 2");
  wait(0.1);
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_HARMSORT_C"));

  play("tap onMainPageBtn");
  sent();
  // On the second visit the lists are still held, so just the guild itself is asked for again. The
  // member page then fills its nine rows with the server off.
  play("tap onMainGuild\nwait 2");
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_ENTER_C"));
  play("server off\ntap onMembers");
  EXPECT_EQ(rowCount("GuildMemberContent"), 9);
}

TEST_F(GuildTest, JoinListWrapsAroundAndEmpties) {
  enter("other");
  EXPECT_EQ(textOf("mPageNum"), "Page 1/2");
  // The second refresh, made on page 2 of 2, wraps round to page 1. The join in between targets
  // guild 44, the second row of page 2.
  play("tap onRefreshList\nwait 0.1\ntap onPartake GuildRecommendContent 2\ntap onRefreshList\nwait 0.1");
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_JOIN_LIST_C reqPage: 2", "ALLIANCE_OPER_C operType: 3 targetId: 44",
                                  "ALLIANCE_JOIN_LIST_C reqPage: 1"));
  floats();
  // A false showTag means no list, even though the message carries a ranking. The page label falls
  // back to 1/1 rather than 1/0.
  push(ALLIANCE_JOIN_LIST_S, "showTag: false rankings { id: 3 }");
  EXPECT_THAT(floats(), said("@GuildNoJoinList"));
  EXPECT_EQ(rowCount("GuildRecommendContent"), 0);
  EXPECT_EQ(textOf("mPageNum"), "Page 1/1");
}

TEST_F(GuildTest, FoundingShowsTheNewGuildAndFetchesItsMembers) {
  enter("other");
  play("tap onEstablishGuild\ntap onNameButton\ntype Ravens\ntap onGuildEastablish\nwait 0.2");
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_CREATE_C name: \"Ravens\"", "ALLIANCE_MEMBER_C"));
  EXPECT_EQ(textOf("mPartakeLV"), "Lv.1 Ravens");
  EXPECT_FALSE(isShown("mAutoFightNode"));
  EXPECT_EQ(game().use<GuildDataManager>().getGuildId(), 58);
  // Losing the guild has to clear the id altogether, not leave 58 behind.
  push(ALLIANCE_SWITCH_S, "tag: false");
  EXPECT_EQ(game().use<GuildDataManager>().getGuildId(), std::nullopt);
}

TEST_F(GuildTest, InputPopupsSendOnlyWhatTheyShow) {
  struct Refusal {
    std::string typed;
    const char* key;
  };
  // One row for each popup: the refused inputs with their messages, then a valid text, the request
  // it must produce and the message for confirming with nothing entered. The numbers sit on the
  // limits, such as 99999999 accepted and 100000000 refused; for names, six letters pass while one
  // or seven fail.
  const struct {
    const char *page, *input, *confirm;
    std::vector<Refusal> refusals;
    const char *typed, *request, *whenEmpty;
  } popups[] = {
      {"GuildCreatePage",
       "onNameButton",
       "onGuildEastablish",
       {{"A", "@GuildNamLengthError"}, {"Seven77", "@GuildNamLengthError"}, {"Hi😀", "@NameHaveForbbidenChar"}},
       "Ravens",
       "ALLIANCE_CREATE_C name: \"Ravens\"",
       "@GuildNameEmpty"},
      {"GuildSearchPopPage",
       "onIDButton",
       "onGuildSearch",
       {{" ", "@GuildSearchNoContent"}, {"100000000", "@GuildInputSearchNumber"}, {"1e3", "@GuildInputSearchNumber"}},
       "99999999",
       "ALLIANCE_FIND_C id: 99999999",
       "@GuildSearchNoContent"},
      {"GuildSetRestrictionPage",
       "onInput",
       "onConfirmation",
       {{"10000000", "@GuildRestrictTooLarge"}, {"-5", "@GuildRestrictTooLarge"}, {"12.5", "@GuildRestrictTooLarge"}},
       "9999999",
       "ALLIANCE_JOINSET_C battlePoint: 9999999",
       "@RestrictionEmpty"},
      {"GuildSetAnnouncementPage",
       "onInput",
       "onConfirmation",
       {{std::string(201, 'a'), "@GuildAnnouncementTooLong"}, {"😀", "@NameHaveForbbidenChar"}},
       "No badword",
       "ALLIANCE_NOTICE_C notice: \"No *******\"",
       nullptr},
  };
  enterOffline();
  for (const auto& popup : popups) {
    SCOPED_TRACE(popup.page);
    driver().open(popup.page);
    // The valid text goes in before the refused ones, so the request after confirming shows that
    // no refusal replaced or cleared it.
    type(popup.input, popup.typed);
    for (const Refusal& refusal : popup.refusals) {
      type(popup.input, refusal.typed);
      EXPECT_THAT(floats(), said(refusal.key)) << refusal.typed;
    }
    tap(popup.confirm);
    EXPECT_THAT(sent(), ElementsAre(popup.request));
    EXPECT_EQ(topPage(), "GuildPage");
    push(ALLIANCE_OPER_S);  // ends the waiting state

    // Opened again, the popup must start empty instead of keeping the text just sent.
    driver().open(popup.page);
    tap(popup.confirm);
    EXPECT_THAT(sent(), IsEmpty());
    // The announcement popup has no message for empty input, so the loop moves on without checking
    // one or tapping onCancel.
    if (!popup.whenEmpty) continue;
    EXPECT_THAT(floats(), said(popup.whenEmpty));
    tap("onCancel");
  }
}

TEST_F(GuildTest, OnlyAnAcceptedSignInIsASuccess) {
  enterOffline();
  tap("onSignIn");
  // Neither reply reports a sign-in: the first says false and the second leaves the field out. The
  // next tap may therefore ask again, and success is announced only when hasReported is true.
  push(ALLIANCE_ENTER_S, "hasAlliance: true myInfo { hasReported: false }");
  push(ALLIANCE_ENTER_S, "hasAlliance: true myInfo { id: 10001 }");
  EXPECT_THAT(floats(), IsEmpty());

  tap("onSignIn");
  push(ALLIANCE_ENTER_S, "hasAlliance: true myInfo { hasReported: true }");
  EXPECT_THAT(floats(), said("@GuildSignInSuccess"));
  tap("onSignIn");
  EXPECT_THAT(floats(), said("@GuildSignInAlready"));
  // Three taps but two requests, since the last one is answered locally.
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_REPORT_C", "ALLIANCE_REPORT_C"));
}

TEST_F(GuildTest, AutoFightAsksOnlyToSwitchOn) {
  enter();
  // Switching on opens a confirmation and sends nothing until it is accepted; switching off sends
  // at once. Both directions use the same request.
  tap("onAutoFight");
  EXPECT_THAT(sent(), IsEmpty());
  play("tap onConfirmation\nwait 0.1");
  EXPECT_TRUE(isShown("mAutoFightSprite"));
  play("tap onAutoFight\nwait 0.1");
  EXPECT_FALSE(isShown("mAutoFightSprite"));
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_AUTO_FIGHT_C", "ALLIANCE_AUTO_FIGHT_C"));
}

TEST_F(GuildTest, PopupsTakeRepliesOverAndGiveThemBack) {
  enterOffline();
  tap("onManage");
  // While the popup is open it takes the reply, and the page beneath keeps its old text until the
  // popup closes. The 26 letters are cut to 20, and the popup breaks them after 13.
  push(ALLIANCE_CREATE_S, R"(bossState: 1 annoucement: "abcdefghijklmnopqrstuvwxyz")");
  EXPECT_EQ(node("mAnnouncementExplain", "GuildAdministrationContent", 2).text, "abcdefghijklm\nnopqrst");
  EXPECT_EQ(textOf("mPartakeGuildAnnouncements"), "Boss at nine sharp!");
  tap("onClose");
  EXPECT_EQ(textOf("mPartakeGuildAnnouncements"), "abcdefghijklmnopqrst");

  tap("onOpenBossIntrusion");
  push(ALLIANCE_CREATE_S, "bossState: 1");
  EXPECT_EQ(topPage(), "GuildOpenBossConfirmPage");
  driver().back();
  push(ALLIANCE_CREATE_S, "id: 77");
  EXPECT_EQ(textOf("mPartakeGuildID"), "ID 77");

  tap("onContributionExchange");
  sent();
  // The shop covers the guild page and takes this reply, so no join list is requested. The same
  // push after closing reaches the page and triggers the request.
  push(ALLIANCE_ENTER_S, "hasAlliance: false");
  EXPECT_THAT(sent(), IsEmpty());
  tap("onClose");
  push(ALLIANCE_ENTER_S, "hasAlliance: false");
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_JOIN_LIST_C reqPage: 1"));
}

TEST_F(GuildTest, BossIsOpenedJoinedAndCountedDown) {
  enter();
  becomeRank(0);
  tap("onOpenBossIntrusion");
  EXPECT_THAT(floats(), said("@GuildOnlyLeaderCanDo"));
  becomeRank(1);
  play("tap onOpenBossIntrusion\ntap onConfirmation\nwait 0.1\nserver off");
  EXPECT_EQ(textOf("mOpenBossIntrusion"), language("@GuildBossJoin"));
  tap("onOpenBossIntrusion");
  // No bossTime is given here, and the countdown reads ten minutes.
  push(ALLIANCE_CREATE_S, "bossState: 3 bossId: 209 bossHp: 500");
  tap("onInspireIntrusion");
  EXPECT_EQ(textOf("mCD"), "00:10:00");
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_BOSSFUNOPEN_C operType: 1", "ALLIANCE_HARMSORT_C",
                                  "ALLIANCE_BOSSFUNOPEN_C operType: 2", "ALLIANCE_BOSSFUNOPEN_C operType: 3"));

  push(BOSS_VITALITY_SYNC_S, "curBossVitality: 7 openBossVitality: 9");
  EXPECT_EQ(textOf("mBossVitalityNum"), "7/9");
  // The first hit takes 500 down to 200. The second 300 exceeds what is left, so the guild state
  // is asked for again.
  push(ALLIANCE_BOSSHARM_S, "value: 300");
  EXPECT_EQ(textOf("mBossIntrusionHpNum"), "200/1000000");
  EXPECT_THAT(sent(), IsEmpty());
  push(ALLIANCE_BOSSHARM_S, "value: 300");
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_ENTER_C"));

  push(ALLIANCE_CREATE_S, "bossState: 3 bossTime: 2");
  // Waits beyond the two seconds. The clock must stop at zero, and the state must be requested
  // once, not again for each further second.
  wait(4);
  EXPECT_EQ(textOf("mCD"), "00:00:00");
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_ENTER_C"));
  push(ALLIANCE_CREATE_S, "bossState: 2 bossTime: 0");
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_ENTER_C"));
}

TEST_F(GuildTest, TheVitalityTipOpensAboveItsRowBesideTheBossPicture) {
  enter();
  const Layout& boss = driver().findLayout("GuildBossIntrusionItem");
  const Rect tip = driver().findLayout("Tips").worldBounds();
  // The tip's y is its lower edge, so it must not reach below the top of the button.
  EXPECT_GE(tip.y, boss.getVarNode("mAttributeBtn")->worldBounds().top());
  EXPECT_GE(tip.x, boss.getVarNode("mBossIntrusionLevel")->worldBounds().x);
}

TEST_F(GuildTest, DamageRankingFindsThePlayer) {
  enterOffline();
  // Pushed before the page opens, so it stands for a prefetched list: the page must ignore it and
  // wait for a reply of its own.
  push(ALLIANCE_HARMSORT_S, "showTag: true harms { sort: 9 id: 10001 }");
  driver().open("GuildBossHarmRankPage");
  EXPECT_EQ(rowCount("GuildBossRankingContent"), 0) << "the prefetched list may be of an earlier boss";
  push(ALLIANCE_HARMSORT_S, "showTag: true harms { sort: 1 id: 5 } harms { sort: 4 id: 10001 harmValue: 90 }");
  EXPECT_EQ(textOf("mRanking"), ": 4");
  EXPECT_EQ(textOf("mDamage"), ": 90");
  // The player is in this message, but a false showTag overrides that and resets the rank to
  // unranked.
  push(ALLIANCE_HARMSORT_S, "showTag: false harms { sort: 4 id: 10001 }");
  EXPECT_THAT(floats(), said("@GuildNoHarmList"));
  EXPECT_EQ(textOf("mRanking"), ": unranked");
}

TEST_F(GuildTest, MembersAreSortedAndOnlyTheLeaderSeesWhoIsAway) {
  enterOffline();
  tap("onMembers");
  // C comes first through its position, then B and A by battle points. 172800 seconds are exactly
  // two days and still read as 2; one second more switches to the fixed text.
  push(ALLIANCE_MEMBER_S, R"(memberList { id: 1 name: "A" battlePoint: 9 leftLogoutTime: 172801 }
                             memberList { id: 2 name: "B" battlePoint: 50 leftLogoutTime: 172800 }
                             memberList { id: 3 name: "C" postion: 1 leftLogoutTime: 0 })");
  EXPECT_THAT(column("mName", "GuildMemberContent"), ElementsAre("C", "B", "A"));
  EXPECT_THAT(column("mLastOnLine", "GuildMemberContent"),
              ElementsAre("Online", StartsWith("Away for 2"), language("@GuildMemberTwoDayAfter")));

  tap("onClose");
  // Rank 1 is not the leader here: all away labels turn empty, and tapping a member asks for that
  // player's details instead of offering to manage them.
  becomeRank(1);
  tap("onMembers");
  EXPECT_THAT(column("mLastOnLine", "GuildMemberContent"), ElementsAre("", "", ""));
  sent();
  tap("onGuildMember", "GuildMemberContent", 3);
  EXPECT_THAT(sent(), ElementsAre(StartsWith("SEE_OTHER_PLAYER_INFO_C")));
}

TEST_F(GuildTest, ABurstOfListsIsDrawnOnceWithTheLast) {
  enterOffline();
  // The bodies are fmt patterns, so the literal braces are doubled and the single pair takes the
  // name.
  const struct {
    const char* page;
    int opcode;
    const char* body;
    const char* row;
    const char* label;
  } lists[] = {
      {"GuildMembersPage", ALLIANCE_MEMBER_S, R"(memberList {{ id: 1 name: "{}" }})", "GuildMemberContent", "mName"},
      {"GuildRankingPage", ALLIANCE_RANKING_S, R"(showTag: true rankings {{ id: 1 name: "{}" }})",
       "GuildRankingContent", "mGuildName"},
  };
  for (const auto& list : lists) {
    driver().open(list.page);
    const Strings before = column(list.label, list.row);
    // receive leaves the messages pending, unlike push, so the column must still be the old one
    // until wait() runs. Then just the last list may show.
    for (const char* name : {"First", "Second", "Last"})
      receive(list.opcode, fmt::format(fmt::runtime(list.body), name));
    EXPECT_EQ(column(list.label, list.row), before) << list.page;
    wait();
    EXPECT_THAT(column(list.label, list.row), ElementsAre("Last")) << list.page;
    tap("onClose");
  }
}

TEST_F(GuildTest, LeaderOperatesOnMembers) {
  // Row 2 opens the popup for demoting and row 3 the one for promoting. The kick from the second
  // asks first, so its case cancels once and must still end with a single request.
  const struct {
    int row;
    const char *taps, *request;
  } cases[] = {
      {2, "tap onDemote", "ALLIANCE_OPER_C operType: 5 targetId: 20102"},
      {2, "tap onDemoteKick", "ALLIANCE_OPER_C operType: 1 targetId: 20102"},
      {3, "tap onPromote", "ALLIANCE_OPER_C operType: 2 targetId: 20103"},
      {3, "tap onPromoteKick\ntap onCancel\ntap onPromoteKick\ntap onConfirmation",
       "ALLIANCE_OPER_C operType: 6 targetId: 20103"},
  };
  // With the server off the refreshed member list never arrives, so the rows keep their order and
  // ids from one case to the next.
  enterOffline();
  tap("onMembers");
  sent();
  for (const auto& test : cases) {
    tap("onGuildMember", "GuildMemberContent", test.row);
    play(test.taps);
    EXPECT_THAT(sent(), ElementsAre(test.request, "ALLIANCE_MEMBER_C"));
    EXPECT_EQ(topPage(), "GuildMembersPage");
  }
}

TEST_F(GuildTest, LeavingDuringTheGuildBattleAsksTwice) {
  enterOffline();
  // The sample hero leads a guild that has other members, so quitting is refused with a message.
  play("tap onMembers\ntap onQuitGuild\ntap onClose");
  EXPECT_THAT(floats(), said("@GuildYouAreNotAlone"));

  becomeRank(0, "isInBattle: true");
  tap("onMembers");
  sent();
  // During the battle the first confirmation must send nothing; it leads to a second one, and only
  // that leaves the guild.
  play("tap onQuitGuild\ntap onConfirmation\nwait 0.3");
  EXPECT_THAT(sent(), IsEmpty());
  tap("onConfirmation");
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_OPER_C operType: 4 targetId: 0", "ALLIANCE_ENTER_C"));
  EXPECT_EQ(topPage(), "GuildPage");
}

TEST_F(GuildTest, ViewerWithoutAMemberRecordIsNoLeader) {
  enterOffline();
  // The message has no myInfo. The leader's record from opening the page must not live on, or
  // editing would still be allowed.
  push(ALLIANCE_ENTER_S, "hasAlliance: true");
  play("tap onManage\ntap onEdit GuildAdministrationContent 2");
  EXPECT_THAT(floats(), said("@GuildOnlyLeaderCanDo"));
  EXPECT_EQ(topPage(), "GuildManagePage");
}

TEST_F(GuildTest, ShopSellsSkipsUnknownOffersAndEmpties) {
  enter();
  play("tap onContributionExchange\nwait 0.1\ntap onbuy GuildShopContent 1\nwait 0.1");
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_SHOP_C", "ALLIANCE_SHOP_BUY_C type: 30000 id: 60001"));
  EXPECT_EQ(textOf("mYourContribution"), "1780");
  EXPECT_EQ(textOf("mLuckyShopNum"), "35%");

  // Offer 5 is unknown and gets no row, without taking the valid offer after it along.
  push(ALLIANCE_SHOP_S, "items { type: 30000 id: 5 } items { type: 30000 id: 60002 contribution: 7 }");
  errors();
  EXPECT_THAT(column("mContributionNum", "GuildShopContent"), ElementsAre("7"));
  push(ALLIANCE_SHOP_S);
  EXPECT_EQ(rowCount("GuildShopContentItem"), 0);
}

TEST_F(GuildTest, AnotherPlayerInheritsNothing) {
  enterOffline();
  // Leaves a countdown running, and the sign-in below stays unanswered because the server is off.
  // Both must be gone after the login.
  push(ALLIANCE_CREATE_S, "bossState: 3 bossTime: 500 bossHp: 9");
  play("tap onSignIn\nserver on");
  // Logs in as another player, so the guild data, the sign-in flag, the prefetched lists and the
  // countdown timer all have to be reset.
  driver().relogin(false);
  const auto& data = game().use<GuildData>();
  EXPECT_FALSE(data.inGuild() || data.allianceInfo.signInFlag || data.memberInfoInited);
  EXPECT_TRUE(data.memberList.empty() && data.shopList.empty() && data.rankingList.empty());
  EXPECT_FALSE(host().timers().hasKey(GuildData::BossPage::CDTimeKey));
}

}  // namespace
