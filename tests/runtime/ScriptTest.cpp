// The script front and the start-up.
#include "host/script/Script.h"

#include <sstream>

#include "host/net/GamePrecedure.h"
#include "host/net/ServerDateManager.h"
#include "runtime/Page.h"
#include "support/ClientTest.h"

namespace {

class ScriptTest : public ClientTest {
 protected:
  // Gives playScript()'s result. The tests below expect 0 for a good run, 1 when the client
  // reported an error and 2 when a command could not be carried out.
  int run(const std::string& script, bool keepGoing = false) {
    std::istringstream input(script);
    // Empties the text of the run before, so that a check sees this run's output alone.
    output.str("");
    return playScript(driver(), input, "test", output, keepGoing);
  }

  std::ostringstream output;
};

TEST_F(ScriptTest, TheSameScriptGivesTheSameDump) {
  const std::string script = "wait 3\nopen AnnouncePage\ndump\n";
  EXPECT_EQ(run(script), 0);
  const std::string first = output.str();
  EXPECT_THAT(first, HasSubstr(R"("page":"AnnouncePage","layout":"AnnouncePage","index":1)"));
  // The second run needs a new client, since the first one has already waited and opened the page.
  restart();
  run(script);
  EXPECT_EQ(output.str(), first);
}

TEST_F(ScriptTest, ACommandThatCannotBeCarriedOutStopsTheScript) {
  for (const std::string line :
       {"dance", "tap onNothing", "tap onClose Nowhere 2", "open NoSuchPage", "type hello", "wait -1", "wait",
        "push NO_SUCH_S", "push ERROR_CODE nonsense: 1", "push-raw ERROR_CODE 0", "server maybe"}) {
    // The catalogue would print if the script went on, so an empty output shows that it stopped at
    // the bad line. With keepGoing it does print, and the result is still 2.
    EXPECT_EQ(run(line + "\ncatalogue"), 2) << line;
    EXPECT_THAT(output.str(), IsEmpty());
  }
  EXPECT_EQ(run("dance\ncatalogue", /*keepGoing=*/true), 2);
  EXPECT_THAT(output.str(), HasSubstr(R"("ERROR_CODE":"SysProtocol_pb.ZQErrorCode")"));
}

TEST_F(ScriptTest, TheCatalogueNamesTheBodiesOfTheRewardExchange) {
  EXPECT_EQ(run("catalogue"), 0);
  for (const char* entry : {R"("OPCODE_CONVERT_INFO_C":"Convert_pb.OPConvertInfo")",
                            R"("OPCODE_CONVERT_INFO_S":"Convert_pb.OPConvertInfoRet")",
                            R"("OPCODE_CONVERT_DO_CONVERT_C":"Convert_pb.OPConvert")",
                            R"("OPCODE_CONVERT_DO_CONVERT_S":"Convert_pb.OPConvertRet")",
                            R"("OPCODE_GOT_REWARDS":"UserRewards_pb.OPUserRewardRet")"}) {
    EXPECT_THAT(output.str(), HasSubstr(entry));
  }
}

TEST_F(ScriptTest, AnErrorOfTheClientFailsTheScriptEvenOnceItIsDumped) {
  // The byte 0xFF never occurs in UTF-8, so the dump has to cope with a text that isn't valid. The
  // comment and the blank line of the script are passed over, and dumping the error doesn't clear
  // it from the result.
  game().reportError("bad \xff byte");
  EXPECT_EQ(run("# a comment\n\ndump"), 1);
  EXPECT_THAT(output.str(), HasSubstr(R"("errors":["bad )"));
}

TEST_F(ScriptTest, TheBackKeyClosesAPopupAndThenAsksToLogOut) {
  play("open AnnouncePage\nback");
  EXPECT_THAT(pages(), Not(Contains("AnnouncePage")));
  // With the popup gone there is nothing left to close, so the same key now brings up the
  // question.
  play("back");
  EXPECT_EQ(topPage(), "DecisionPage");
}

TEST_F(ScriptTest, ALogInWithoutTheServerDoesNotKeepTheNextOneFromIt) {
  // With the server off, the log-in is played without an answer and leaves no role, yet the script
  // itself doesn't fail. The next log-in has to start afresh rather than wait on that one.
  EXPECT_EQ(run("server off\nrelogin other"), 0);
  EXPECT_FALSE(host().serverData().getUserRoleInfoForScript());
  EXPECT_EQ(run("server on\nrelogin same"), 0);
  EXPECT_TRUE(host().serverData().getUserRoleInfoForScript());
}

TEST_F(ScriptTest, TheSampleServerKeepsTheLinkOverLongWaitsEvenWhenSilenced) {
  // Each wait is far longer than the heartbeat and link timeouts together, which ServerTest
  // asserts to be less than its push of about 102 s, so a silent link would be lost here.
  EXPECT_EQ(run("wait 200\nserver off\nwait 200"), 0);
  EXPECT_EQ(host().procedure().stage(), GamePrecedure::Stage::Playing);
  EXPECT_THAT(pages(), Not(Contains("ConnectFailedPage")));
}

using StartUpTest = ClientTest;

TEST_F(StartUpTest, OnlyALowEndDeviceThatIsAskedToLeavesPagesForLater) {
  struct Case {
    std::string model, openForIphone, openCoroutine;
    bool helpPageIsMade;
  };
  // Only the device model and OpenForIphone decide: the first two differ in OpenCoroutine and
  // agree in the result. Asked for on the newer model, or not asked for on the older, the page is
  // made at start-up.
  for (const Case& start : {Case{"iPhone3,2", "1", "0", false},
                            {"iPhone3,2", "1", "1", false},
                            {"iPhone3,2", "0", "1", true},
                            {"iPhone5,2", "1", "text", true}}) {
    // Set before game() is first used for this case, since start-up reads them; the restart at the
    // end lets the next case start with its own.
    options.settings = {
        {"deviceModel", start.model}, {"OpenForIphone", start.openForIphone}, {"OpenCoroutine", start.openCoroutine}};
    EXPECT_EQ(game().use<PageCatalogue>().find("HelpPage") != nullptr, start.helpPageIsMade) << start.model;
    // A page left for later must still open when it is asked for.
    play("open HelpPage");
    EXPECT_EQ(topPage(), "HelpPage");
    restart();
  }
}

}  // namespace
