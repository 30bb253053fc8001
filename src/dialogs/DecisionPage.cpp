/*
 * Asks yes/no questions in two dialogs, each holding one question of its own. A setter replaces
 * that question, and the push after it draws it, whether the dialog opens or is open already. The
 * answer reaches the callback before the dialog closes, and the callback may set the next
 * question. The shown flag tells such a fresh question from the answered one, so that it is
 * neither closed nor wiped.
 */
#include "dialogs/DecisionPage.h"

#include "dialogs/DialogText.h"
#include "dialogs/ShortageRemedies.h"
#include "runtime/Page.h"

namespace {

constexpr const char* kStandardPage = "DecisionPage";
constexpr const char* kMoreLinePage = "DecisionMoreLinePage";

struct Question {
  DialogText text;
  DecisionCallback callback;
  bool autoClose = true;
  // False from the setter until the push that follows it has arrived.
  bool shown = false;
};

class DecisionPage : public Page {
 public:
  explicit DecisionPage(Game& game) : DecisionPage(game, kStandardPage, "GeneralDecisionPopUp") {}

  Question question;

 protected:
  DecisionPage(Game& game, std::string pageName, std::string layoutFile)
      : Page(game, std::move(pageName), {.layoutFile = std::move(layoutFile)}) {
    on("onConfirmation", &DecisionPage::confirm);
    on("onCancel", &DecisionPage::cancel);
    // Entering the page draws too; this handler covers a question pushed while the dialog is open.
    // The name is compared because the message tells of pushes of other pages as well.
    onMessage<MsgMainFramePushPage>([this](const MsgMainFramePushPage& push) {
      if (push.pageName == name()) draw();
    });
  }

  void draw() {
    question.text.showOn(*this);
    question.shown = true;
  }

 private:
  void onEnter() override { draw(); }

  // Wiping the question also frees the callback and whatever it has captured.
  void onExit() override {
    // A question asked while the last one was closing is still to be shown.
    if (question.shown) question = {};
  }

  void confirm() {
    answer(true);
    // After a callback that set a new question, shown is false until its push arrives, so the
    // dialog stays open for it. Both flags are read after the answer, which means they belong to
    // the question held now, not to the one answered.
    if (question.shown && question.autoClose) close();
  }

  void cancel() {
    answer(false);
    // A no closes the dialog whatever autoClose says.
    close();
  }

  void answer(bool isSure) const {
    // A copy, since the callback may ask a new question.
    if (const DecisionCallback callback = question.callback) callback(isSure);
  }
};

class DecisionMoreLinePage final : public DecisionPage {
 public:
  explicit DecisionMoreLinePage(Game& game) : DecisionPage(game, kMoreLinePage, "GeneralDecisionPopUp6") {
    onRefresh(&DecisionMoreLinePage::replaceMessage);
  }

 private:
  void replaceMessage(const std::string& message) {
    // Only the message changes; the title, the callback and autoClose stay those of the open
    // question.
    question.text.message = message;
    draw();
  }
};

// The dialog stays until the remedy has been opened.
void offerRemedy(Game& game, std::string_view messageKey, void (*remedy)(Game&)) {
  const auto accept = [&game, remedy] {
    // Without a registered remedy, yes merely closes the dialog.
    if (remedy) remedy(game);
    PageManager::closeConfirmPage(game);
  };
  // The last argument turns autoClose off, so the closing is left to the callback above.
  PageManager::showConfirm(game, common::getLanguageString(game, "@HintTitle"),
                           common::getLanguageString(game, messageKey), onYes(accept), false);
}

}  // namespace

// The action must not be empty: a yes would then throw std::bad_function_call. A no is dropped.
DecisionCallback onYes(std::function<void()> action) {
  return [action = std::move(action)](bool isSure) {
    if (isSure) action();
  };
}

namespace PageManager {

void showConfirm(Game& game, std::string title, std::string message, DecisionCallback callback, bool autoClose) {
  DecisionPage_setDecision(game, std::move(title), std::move(message), std::move(callback), autoClose);
  pushPage(game, kStandardPage);
}

void showConfirmMoreLine(Game& game, std::string title, std::string message, DecisionCallback callback,
                         bool autoClose) {
  DecisionMoreLinePage_setDecision(game, std::move(title), std::move(message), std::move(callback), autoClose);
  pushPage(game, kMoreLinePage);
}

void closeConfirmPage(Game& game) { popPage(game, kStandardPage); }

// The remedy is read when the question is asked, so one registered later does not reach a question
// already open.
void notifyLackCoin(Game& game) { offerRemedy(game, "@LackCoin", game.use<ShortageRemedies>().showBuyCoin); }

void notifyLackGold(Game& game) { offerRemedy(game, "@LackGold", game.use<ShortageRemedies>().showRecharge); }

}  // namespace PageManager

void DecisionPage_setDecision(Game& game, std::string title, std::string message, DecisionCallback callback,
                              bool autoClose) {
  // Assigning a whole Question puts shown back to false, which marks it as not yet drawn.
  game.use<DecisionPage>().question = {{std::move(title), std::move(message)}, std::move(callback), autoClose};
}

void DecisionMoreLinePage_setDecision(Game& game, std::string title, std::string message, DecisionCallback callback,
                                      bool autoClose) {
  game.use<DecisionMoreLinePage>().question = {{std::move(title), std::move(message)}, std::move(callback), autoClose};
}

void DecisionMoreLinePage_setAutoClose(Game& game, bool autoClose) {
  // Acts on the question held now. The setter overwrites the flag with its own argument, so call
  // this after it.
  game.use<DecisionMoreLinePage>().question.autoClose = autoClose;
}

void addDecisionPages(PageCatalogue& pages) {
  pages.add<DecisionPage>(kStandardPage);
  pages.add<DecisionMoreLinePage>(kMoreLinePage);
}
