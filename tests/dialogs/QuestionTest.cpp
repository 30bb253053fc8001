/*
 * Checks the dialogs that put a question, a notice or a count to the player and hand the answer to
 * a callback. ask opens the decision dialog with a callback that records question and answer in
 * answers, so a test can tell which question was answered, and how often. Several cases act from
 * inside a callback, where the dialog may be replaced or closed while its answer is still being
 * handled.
 */
#include "dialogs/AddCountPage.h"
#include "dialogs/Dialogs.h"
#include "host/net/GamePrecedure.h"
#include "runtime/PageManager.h"
#include "support/ClientTest.h"

namespace {

class QuestionTest : public ClientTest {
 protected:
  QuestionTest() { options.noSample = true; }

  DecisionCallback recordAs(std::string question) {
    return [this, question](bool isSure) { answers.push_back(question + (isSure ? " yes" : " no")); };
  }

  void ask(const std::string& question, bool autoClose = true) {
    PageManager::showConfirm(game(), "Title", question, recordAs(question), autoClose);
  }

  bool isOpen(const std::string& page = "DecisionPage") { return topPage() == page; }

  Strings answers;
};

TEST_F(QuestionTest, NoAlwaysClosesAndYesOnlyWithAutoClose) {
  const std::tuple<const char*, bool, const char*, bool> cases[] = {
      {"onConfirmation", true, "q yes", false},
      {"onConfirmation", false, "q yes", true},
      {"onCancel", true, "q no", false},
      {"onCancel", false, "q no", false},
  };
  for (const auto& [event, autoClose, answer, staysOpen] : cases) {
    ask("q", autoClose);
    wait();
    tap(event);
    // Taking the answers out leaves the list empty for the next case.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(answer));
    EXPECT_EQ(isOpen(), staysOpen);
  }
}

TEST_F(QuestionTest, ASecondQuestionReplacesTheOpenOneAndExitForgetsIt) {
  ask("first");
  wait();
  ask("Each line is wrapped on its own\nsecond");
  wait();
  // The line break in the message is kept, and each part is wrapped by itself.
  EXPECT_EQ(textOf("mDecisionTex"), "Each line is wrapped\non its own\nsecond");
  tap("onConfirmation");

  // Opened without a question, the dialog has no text and no callback: pressing Yes adds no
  // answer. The replaced first question never received one either.
  play("open DecisionPage");
  EXPECT_EQ(textOf("mDecisionTex"), "");
  tap("onConfirmation");
  EXPECT_THAT(answers, ElementsAre(HasSubstr("second yes")));
}

TEST_F(QuestionTest, AnAnswerMayAskTheNextQuestion) {
  for (const bool closesFirst : {false, true}) {
    const std::string next(40, 'n');
    PageManager::showConfirm(game(), "", "first", onYes([this, closesFirst, next] {
                               if (closesFirst) PageManager::closeConfirmPage(game());
                               ask("next");
                               // By now ask has stored a new callback in place of the running one.
                               // Reading the captured string afterwards fails if the running
                               // callback was destroyed with it.
                               answers.push_back(next);
                             }));
    wait();
    tap("onConfirmation");
    EXPECT_EQ(textOf("mDecisionTex"), "next");
    tap("onConfirmation");
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(next, "next yes"));
    EXPECT_FALSE(isOpen());
  }
}

TEST_F(QuestionTest, AShortageFoundOnYesKeepsTheDialogOpen) {
  PageManager::showConfirm(game(), "", "Buy?", onYes([this] { PageManager::notifyLackGold(game()); }));
  wait();
  tap("onConfirmation");
  // The shortage message takes over the open dialog from inside the Yes handler. The automatic
  // close of the first question must not shut it; the next Yes does.
  EXPECT_THAT(textOf("mDecisionTex"), HasSubstr("diamonds"));
  tap("onConfirmation");
  EXPECT_THAT(pages(), Not(Contains("DecisionPage")));
}

TEST_F(QuestionTest, TheTallDialogTakesANewMessageAndReadsAutoCloseLate) {
  // The answers list serves as a flag. It is empty on the first press, which sets autoClose to
  // false, and filled on the second, which sets it to true. This works because the dialog reads
  // the setting after running the callback.
  const auto stayOnce = [this] { DecisionMoreLinePage_setAutoClose(game(), !std::exchange(answers, {"x"}).empty()); };
  PageManager::showConfirmMoreLine(game(), "Inspire", "once", onYes(stayOnce));
  wait();
  tap("onConfirmation");
  PageManager::refreshPage(game(), "DecisionMoreLinePage", "twice");
  wait();
  EXPECT_EQ(textOf("mDecisionTex"), "twice");
  // A refresh replaces the message and leaves the title as it was.
  EXPECT_EQ(textOf("mTitle"), "Inspire");
  tap("onConfirmation");
  EXPECT_FALSE(isOpen("DecisionMoreLinePage"));
}

TEST_F(QuestionTest, ANoticeClosesOnItsButton) {
  PageManager::showNotice(game(), "Title", "Done");
  wait();
  EXPECT_EQ(textOf("mDecisionTex"), "Done");
  tap("onConfirmation");
  EXPECT_FALSE(isOpen("NoticePage"));
}

TEST_F(QuestionTest, TheCountStartsAndStaysWithinItsBounds) {
  struct Case {
    int minNum, maxNum;
    Strings taps;
    int count;
    std::string enabled;  // -10, -1, +1, +10
  };
  // The count starts at 1, raised to the minimum or lowered to the maximum. From 1 two steps of
  // ten give 21, where another ten would pass 25, so the last button is off. In the final case 5
  // goes through 15, 16 and 6 back to 5.
  const Case cases[] = {
      {0, 0, {}, 0, "0000"},
      {0, 25, {}, 1, "0111"},
      {0, 25, {"onAddNum10", "onAddNum10"}, 21, "1110"},
      {5, 30, {}, 5, "0011"},
      {5, 30, {"onAddNum10", "onAddNum", "onReduceNum10", "onReduceNum"}, 5, "0011"},
  };
  for (const auto& [minNum, maxNum, taps, count, enabled] : cases) {
    std::optional<int> chosen;
    PopupAddCountPage(game(), {.maxNum = maxNum, .callback = [&](int n) { chosen = n; }, .minNum = minNum});
    wait();
    for (const std::string& event : taps) tap(event);

    std::string flags;
    for (const char* button : {"mReduceButton10w", "mReduceButton1w", "mAddButton1w", "mAddButton10w"}) {
      flags += node(button).enabled ? '1' : '0';
    }
    EXPECT_EQ(flags, enabled);
    EXPECT_EQ(textOf("mNum"), std::to_string(count));
    tap("onConfirm");
    EXPECT_EQ(chosen, count);
  }

  // Closing the dialog without confirming must not report a count.
  PopupAddCountPage(game(), {.maxNum = 5, .callback = [](int) { ADD_FAILURE(); }});
  wait();
  tap("onClose");
  EXPECT_FALSE(isOpen("AddCountPage"));
}

TEST_F(QuestionTest, ALostLinkLeavesOnlyTheWayToANewLogIn) {
  options.noSample = false;
  play("open ConnectFailedPage");
  tap("onClose");
  EXPECT_TRUE(isOpen("ConnectFailedPage"));

  GamePrecedure& procedure = host().procedure();
  int loadings = 0;
  // The handler in place is kept and still called, so that counting does not interrupt the flow.
  procedure.onLoadingShown = [&loadings, show = procedure.onLoadingShown] {
    ++loadings;
    show();
  };
  tap("onDetermine");
  wait(1);
  EXPECT_THAT(pages(), Not(Contains("ConnectFailedPage")));
  EXPECT_EQ(loadings, 1);
  EXPECT_FALSE(procedure.isInLoadingScene());
}

}  // namespace
