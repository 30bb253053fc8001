/*
 * Fills two popups with guidance texts and registers both with the page catalogue. A hint is
 * handed to its page as finished texts, which the page keeps and draws on entering. The other
 * popup is a general help page, described by a constant that serves both its registration and its
 * filling.
 */
#include "guide/GuidePages.h"

#include "dialogs/HelpPage.h"
#include "runtime/Page.h"

namespace {

constexpr HelpPopup kPromptPage{"PromptPage", "GeneralHelpPopUp2", "@HintTitle", 600};

class NewbieGuidePopUp final : public Page {
 public:
  explicit NewbieGuidePopUp(Game& game) : Page(game, "NewbieGuidePopUp", {.layoutFile = "GeneralDecisionPopUp5"}) {
    on("onCancel", &NewbieGuidePopUp::close);
  }

  void setInfo(NewbieGuideInfo info) {
    info_ = std::move(info);
    // A page that isn't entered yet just keeps the texts, and `onEnter` draws them. One already on
    // screen is redrawn at once.
    if (isEntered()) draw();
  }

 private:
  void onEnter() override { draw(); }

  void draw() {
    setText("mTitle", info_.title);
    setRichText("mDecisionTex", info_.content);
  }

  NewbieGuideInfo info_;
};

}  // namespace

void NewbieGuidePage_SetInfo(Game& game, NewbieGuideInfo info) {
  game.use<NewbieGuidePopUp>().setInfo(std::move(info));
}

void Prompt_SetConfig(Game& game, std::string_view helpKey, std::string title) {
  setHelpConfig(game, kPromptPage, helpKey, std::move(title), "");
}

void addGuidePages(PageCatalogue& pages) {
  pages.add<NewbieGuidePopUp>("NewbieGuidePopUp");
  addHelpPopup(pages, kPromptPage);
}
