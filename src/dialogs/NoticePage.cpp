/*
 * Puts a title and a message on a page with one button, which closes it. The texts are stored in
 * the page object first, the page is then pushed by name, and entering it draws them.
 */
#include "dialogs/NoticePage.h"

#include "dialogs/DialogText.h"
#include "runtime/Page.h"

namespace {

constexpr const char* kPageName = "NoticePage";

class NoticePage final : public Page {
 public:
  explicit NoticePage(Game& game) : Page(game, kPageName, {.layoutFile = "GeneralDecisionPopUp2"}) {
    on("onConfirmation", &NoticePage::close);
  }

  void setNotice(DialogText notice) { notice_ = std::move(notice); }

 private:
  void onEnter() override { notice_.showOn(*this); }

  DialogText notice_;
};

}  // namespace

void PageManager::showNotice(Game& game, std::string title, std::string message) {
  // Comes before the push because onEnter draws whatever notice the page holds at that moment.
  NoticePage_setNotice(game, std::move(title), std::move(message));
  pushPage(game, kPageName);
}

void NoticePage_setNotice(Game& game, std::string title, std::string message) {
  game.use<NoticePage>().setNotice({std::move(title), std::move(message)});
}

void addNoticePage(PageCatalogue& pages) { pages.add<NoticePage>(kPageName); }
