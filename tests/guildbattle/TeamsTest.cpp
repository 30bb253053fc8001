// Signing up for a battlefield, and arranging the three teams.
#include <fmt/ranges.h>

#include "GuildBattleTest.h"
#include "guild/battle/ABPages.h"
#include "guild/battle/ABTeamInfoManager.h"

namespace {

using namespace ZQ_pb;

constexpr const char* kMember = "GuildTeamInformationItem";

class TeamsTest : public GuildBattleTest {
 protected:
  // "12/3/" is players 1 and 2 in the first team, 3 in the second, and nobody in the third.
  void showTeams(std::string_view teams, int guildId = 1, std::string record = "") {
    PageManager::viewAllianceTeamInfo(game(), guildId);
    int team = 1;
    for (const char player : teams) {
      if (player == '/') {
        ++team;
      } else {
        record += fmt::format(" teamList {{ id: {} index: {} itemId: 1 }}", player, team);
      }
    }
    push(ALLIANCE_TEAM_DETAIL_INFO_S, record);
    sent();
  }

  // In the same form, read from what a save would send.
  std::string arrangement() {
    const auto save = game().use<ABTeamInfoManager>().assemblyTeamInfo();
    Strings teams(3);
    for (int i = 0; i < save.idlist_size(); ++i) {
      std::string& team = teams.at(save.indexlist(i) - 1);
      team += std::to_string(save.idlist(i));
      EXPECT_EQ(save.poslist(i), std::ssize(team));
    }
    return fmt::format("{}", fmt::join(teams, "/"));
  }
};

TEST_F(TeamsTest, TheSignUpShowsCountsAgainstAThirdOfTheGuild) {
  // A third of ten members is rounded up to 4. The nine members from the log-in would give 3 and
  // leave the rounding untested.
  push(ALLIANCE_CREATE_S, "id: 1 currentPop: 10");
  enter(0);
  play("tap onMatchInvestment\ntap onJoinValley");
  EXPECT_THAT(sent(), ElementsAre("ALLIANCE_TEAM_BASIC_INFO_C", "ALLIANCE_TEAM_JOIN_INFO_C teamIndex: 3"));
  // The third size is absent and reads as 0. The seal follows the team named here, not the one
  // that was asked for.
  push(ALLIANCE_TEAM_BASIC_INFO_S, "teamSize: [4, 1] selfTeamIndex: 2");
  EXPECT_EQ(textOf("mRegistrationNum1"), "4/4");
  EXPECT_EQ(textOf("mRegistrationNum3"), "0/4");
  EXPECT_TRUE(isShown("mSeal2"));
  EXPECT_FALSE(isShown("mSeal3"));
}

// Moving past either end swaps with the member at the other end: 1234 becomes 4231, and 2 moving
// down twice turns 123 into 132 and then 231.
TEST_F(TeamsTest, TheSelectedMemberMovesAndStaysSelected) {
  struct Case {
    const char* before;
    int selected;
    Strings moves;
    const char* after;
  };
  // With nine members a team is full at three. A replacement joins the next team if it has room,
  // and else swaps with the same position there, going round from the third team to the first: 8
  // changes places with 2. Player 4 stays, as the full second team has no fourth position.
  for (const Case& move : {Case{"1234//", 1, {"onMoveUp"}, "4231//"},
                           {"123//", 2, {"onMoveDown", "onMoveDown"}, "231//"},
                           {"1//", 1, {"onMoveUp"}, "1//"},
                           {"123/45/", 1, {"onReplacement"}, "23/451/"},
                           {"123/45/", 1, {"onReplacement", "onReplacement"}, "23/45/1"},
                           {"123/456/789", 8, {"onReplacement"}, "183/456/729"},
                           {"1234/567/", 4, {"onReplacement"}, "1234/567/"}}) {
    showTeams(move.before);
    tap("onFrame", kMember, move.selected);
    for (const std::string& event : move.moves) tap(event);
    EXPECT_EQ(arrangement(), move.after) << move.before;
  }
}

TEST_F(TeamsTest, ChangesAreSavedOnceByTheButtonOrOnLeaving) {
  showTeams("12/3/");
  // Without a selection the move just gives a hint, and the save button sends nothing because
  // nothing has changed.
  play("tap onMoveUp\ntap onView");
  EXPECT_THAT(floats(), ElementsAre("@PleaseSelectOnePersonFirst"));
  tap("onFrame", kMember);
  // The first save settles the change, so neither the second tap nor closing sends or asks again.
  play("tap onMoveDown\ntap onView\ntap onView\ntap onClose");
  EXPECT_THAT(sent(), ElementsAre(StartsWith("ALLIANCE_TEAM_SAVE_C idList: 2 idList: 1 idList: 3")));

  // Closing with unsaved changes asks first, and either answer leaves the page. The check at the
  // top of the loop proves that for the round before, and the one after the loop for the last.
  for (const auto& [answer, saves] : {std::pair{"onCancel", 0}, {"onConfirmation", 1}}) {
    EXPECT_THAT(pages(), Not(Contains("ABTeamInfoPage")));
    showTeams("12/3/");
    tap("onFrame", kMember);
    play("tap onMoveDown\ntap onClose");
    tap(answer);
    EXPECT_EQ(std::ssize(sent()), saves);
  }
  EXPECT_THAT(pages(), Not(Contains("ABTeamInfoPage")));
}

TEST_F(TeamsTest, OnlyALeaderArrangesAndOnlyTheOwnGuild) {
  showTeams("1//", 1, R"(allianceItemInfo { id: 1 name: "Own" })");
  EXPECT_TRUE(isShown("mTeamBtnNode1"));

  // This reply does not say whose teams it holds, so the guild that was asked for has to decide. A
  // tap on a member then looks the player up instead of selecting.
  showTeams("7//", 2);
  EXPECT_FALSE(isShown("mTeamBtnNode1")) << "a reply without a record is still another guild's";
  EXPECT_EQ(textOf("mTeamCloseTex"), "");
  tap("onFrame", kMember);
  EXPECT_THAT(sent(), ElementsAre("SEE_OTHER_PLAYER_INFO_C playerId: 7"));

  setABTeamInfoCtrlBtn(game(), false);
  // The characters <, > and # in a guild's name are each shown as an asterisk, so they cannot act
  // as markup in the text around it.
  showTeams("1//", 1, R"(allianceItemInfo { id: 1 name: "<b>#v2#" level: 6 })");
  EXPECT_FALSE(isShown("mTeamBtnNode1"));
  EXPECT_THAT(textOf("mTeamCloseTex"), StartsWith("*b**v2*"));

  // The switch has to be on again, or the buttons would be hidden by it and not by the player's
  // position.
  setABTeamInfoCtrlBtn(game(), true);
  push(ALLIANCE_ENTER_S, "hasAlliance: true myInfo { postion: 0 }");
  showTeams("1//");
  EXPECT_FALSE(isShown("mTeamBtnNode1"));
}

TEST_F(TeamsTest, AGuildWithoutTeamsOpensNothing) {
  showTeams("//");
  EXPECT_THAT(floats(), ElementsAre("@ABTeamInfoNoMemberRightNow"));
  EXPECT_THAT(pages(), Not(Contains("ABTeamInfoPage")));
}

}  // namespace
