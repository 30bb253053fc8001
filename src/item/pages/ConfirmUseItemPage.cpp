/*
 * Puts a yes/no question to the player and hands the answer to a callback. The question is stored
 * on the page object before the push, so entering has it to draw; one set while the popup is
 * already up is drawn at once. Leaving drops both question and callback, so each showing needs its
 * own.
 */
#include "item/pages/ConfirmUseItemPage.h"

#include "dialogs/DialogText.h"
#include "item/ItemOprHelper.h"
#include "runtime/Page.h"

namespace {

constexpr const char* kPageName = "ConfirmUseItemPage";

class ConfirmUseItemPage final : public Page {
 public:
  explicit ConfirmUseItemPage(Game& game) : Page(game, kPageName, {.layoutFile = "GeneralDecisionPopUp4"}) {
    on("onUse", [this] { answer(true); });
    on("onCancel", [this] { answer(false); });
  }

  void setDecision(DialogText question, DecisionCallback callback) {
    question_ = std::move(question);
    callback_ = std::move(callback);
    if (isEntered()) question_.showOn(*this);
  }

 private:
  void onEnter() override { question_.showOn(*this); }

  void onExit() override {
    question_ = {};
    callback_ = nullptr;
  }

  void answer(bool isSure) {
    // Runs a local copy, because the callback may set a new decision here and so replace the
    // member while it is still executing.
    if (const auto callback = callback_) callback(isSure);
    close();
  }

  DialogText question_;
  DecisionCallback callback_;
};

}  // namespace

void PageManager::confirmUseItem(Game& game, std::string title, std::string message, int itemId) {
  ConfirmUseItemPage_setDecision(game, std::move(title), std::move(message),
                                 onYes([&game, itemId] { ItemOprHelper::useItem(game, itemId); }));
  pushPage(game, kPageName);
}

void ConfirmUseItemPage_setDecision(Game& game, std::string title, std::string message, DecisionCallback callback) {
  game.use<ConfirmUseItemPage>().setDecision({std::move(title), std::move(message)}, std::move(callback));
}

void addConfirmUseItemPage(PageCatalogue& pages) { pages.add<ConfirmUseItemPage>(kPageName); }
