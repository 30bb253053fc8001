/*
 * Feeds mails to the client as server pushes and checks where they end up: in the store, in the
 * rows of a tab and in the dots that announce rewards. MAIL_INFO_S fills MailDataHelper, whose
 * list sets the order of the rows, while mailClassify decides the tab. Taps then send claim,
 * delete or report requests, and the replies change the store and the page again. Tests that need
 * exact contents start without the sample mails; the others rely on the sample's ids and row
 * numbers.
 */
#include "mail/MailDataHelper.h"
#include "mainscene/NoticePointState.h"
#include "support/ClientTest.h"

namespace {

using namespace ZQ_pb;

class MailTest : public ClientTest {
 protected:
  MailDataHelper& store() { return game().use<MailDataHelper>(); }
  bool isDotLit() { return game().use<NoticePointState>().MAIL_POINT_OPEN; }

  // Keeps the store's order, which the tests compare. ARENA_ALL mails are held in a list of their
  // own and don't appear here.
  std::vector<int> ids() {
    std::vector<int> held;
    for (const auto& mail : store().mails()) held.push_back(mail.id());
    return held;
  }
};

// The reward with mailId 7 leads, other rewards follow, then the rest with the latest first: 12,
// 14, 13, 10. The second mail 10 is dropped, or it would stand among the rewards.
TEST_F(MailTest, FilesEachMailOnceInOrderAndAsksFromTheLast) {
  options.noSample = true;
  play("open MailPage\ntap onClose");
  EXPECT_THAT(sent(), Contains("MAIL_INFO_C version: 0"));

  push(MAIL_INFO_S,
       R"(mails { id: 10 type: Normal mailClassify: 1 } mails { id: 12 type: Reward mailId: 7 mailClassify: 2 }
      mails { id: 14 type: Reward mailId: 1 } mails { id: 13 type: Battle mailClassify: 1 }
      mails { id: 10 type: Reward } mails { id: 5 type: ARENA_ALL mailClassify: 1 })");
  push(MAIL_INFO_S);
  EXPECT_THAT(ids(), ElementsAre(12, 14, 13, 10));
  EXPECT_EQ(store().mailAreanAll().size(), 1u);

  play("open MailPage");
  // The version is the id of the last mail received, 5, not the highest, 14; the empty push before
  // it leaves that unchanged.
  EXPECT_THAT(sent(), Contains("MAIL_INFO_C version: 5"));
  // Mails 13 and 10 make up the ordinary tab. Neither is a reward, so its dot stays dark while the
  // system tab's is lit.
  EXPECT_EQ(rowCount("MailContent"), 2);
  EXPECT_FALSE(isShown("mOrdinaryPoint"));
  EXPECT_TRUE(isShown("mMailSystemPoint"));
}

TEST_F(MailTest, MailsOfABurstAreShownInOrder) {
  options.noSample = true;
  play("open MailPage");
  for (const char* mail :
       {"id: 3 type: Normal", "id: 9 type: Reward", "id: 5 type: Normal", "id: 7 type: Reward mailId: 7"}) {
    // All four arrive before the single wait, so the page has to place them together and still end
    // up with the store's order.
    receive(MAIL_INFO_S, std::string("mails { mailClassify: 1 ") + mail + " }");
  }
  wait();
  EXPECT_THAT(ids(), ElementsAre(7, 9, 5, 3));
  EXPECT_EQ(rowCount("MailContent"), 4);
}

TEST_F(MailTest, BatchesTouchOneTabAndTheDotGoesOutWithTheLastReward) {
  play("open MailPage\nwait 0.1");
  EXPECT_THAT(textOf("mMaillPrizeExplain"),
              testing::AllOf(HasSubstr("rank 37"), HasSubstr("*60"), HasSubstr("*50000")));
  play("tap onReward MailContent 1\nwait 0.1");
  EXPECT_THAT(sent(), Contains("MAIL_GET_C id: 107"));
  play("tap onAllDelete\nwait 0.1");
  EXPECT_THAT(ids(), ElementsAre(102, 106, 101));
  // Claims the rewards of the open tab alone: 106 goes, but 102 waits in the system tab and keeps
  // the dot lit.
  play("tap onKeyReceive\nwait 0.1\ntap onClose");
  EXPECT_THAT(ids(), ElementsAre(102, 101));
  EXPECT_TRUE(isDotLit());

  play("open MailPage\ntap onSystem\ntap onKeyReceive\nwait 0.1");
  // A batch claim sends id 0 and names its tab by mailClassify.
  EXPECT_THAT(sent(), Contains("MAIL_GET_C id: 0 type: 2 mailClassify: 2"));
  EXPECT_EQ(textOf("mMailPromptTex"), language("@MailNoticeNo"));
  tap("onClose");
  EXPECT_FALSE(isDotLit());
}

TEST_F(MailTest, TitlesAndParametersCannotCarryMarkup) {
  options.noSample = true;
  play("open MailPage");
  push(MAIL_INFO_S, R"(mails { id: 2 type: ARENA mailId: 3 mailClassify: 1 params: "<br/>#v2#" params: "9" }
      mails { id: 1 type: Normal mailId: 0 mailClassify: 1 title: "a<br/>b" })");
  EXPECT_THAT(node("mMaillReports", "MailContent", 1).text, StartsWith("*br/**v2* defeated"));
  EXPECT_EQ(node("mMaillSystem", "MailContent", 2).text, "a*br/*b");
}

TEST_F(MailTest, AWarReportIsSortedAndKeptOnlyForItsOwnMail) {
  play("open MailPage\nwait 0.1\nserver off\ntap onView MailContent 3");
  EXPECT_THAT(sent(), Contains("MAIL_BATTLE_C teamId: \"war-412\""));
  push(MAIL_BATTLE_S, R"(rounds { roundId: 10 rightTeamName: "B" vsInfo { leftPlayer { playId: 7 killCount: 2 }
      rightPlayer { playId: 10001 } } } rounds { roundId: 2 isWin: true })");
  // Round 10 was sent first but is listed after round 2, so the order is numeric. Round 2 names no
  // enemy team and shows the empty text.
  EXPECT_THAT(column("mEnemy", "RegimentWarResultMailContent"), ElementsAre(language("@BattleEmpty"), "[ B ]"));
  tap("mDekaron", "RegimentWarResultMailContent", 2);
  EXPECT_EQ(textOf("mEnemyKills"), language("@BattleNoKill"));
  EXPECT_FALSE(isShown("mPlayer"));
  EXPECT_NE(node("mEnemyName").color, node("mAllyName").color);

  // The server is still off, so the two rows must come from the report kept for this mail.
  play("tap onConfirmation\ntap onConfirmation\ntap onView MailContent 3");
  EXPECT_EQ(rowCount("RegimentWarResultMailContent"), 2);
  tap("onConfirmation");
  // The new mail takes row 3. Its report never arrives, and the rows of the earlier one must not
  // show up under it.
  push(MAIL_INFO_S, R"(mails { id: 500 type: Battle mailId: 5 mailClassify: 1 params: "war-500" })");
  tap("onView", "MailContent", 3);
  EXPECT_EQ(rowCount("RegimentWarResultMailContent"), 0);
}

// The replay opens when the report arrives, hence the wait after the tap.
TEST_F(MailTest, ADungeonReportOpensItsReplay) {
  play("open MailPage\nwait 0.1\ntap onView MailContent 4\nwait 0.1");
  EXPECT_THAT(sent(), Contains("MAIL_SEE_MULTIELITE_BATTLE_REPORT_C reportId: 7301"));
  EXPECT_THAT(pages(), Contains("ViewBattlePage"));
}

}  // namespace
