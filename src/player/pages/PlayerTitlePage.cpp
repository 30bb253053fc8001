// Every title, and the choice of the one to wear. Nothing changes until the choice is saved.
#include "config/GameConfig.h"
#include "dialogs/HelpPage.h"
#include "host/scene/Label.h"
#include "host/scene/Sprite.h"
#include "player/TitleManager.h"
#include "runtime/Page.h"

namespace {

constexpr const char* kPageName = "PlayerTitlePage";

// The choice lives in nowTitleId_ while the page is open and reaches TitleManager only through
// onPreservation, so Cancel and Close have nothing to undo.
class PlayerTitlePage final : public Page {
 public:
  explicit PlayerTitlePage(Game& game)
      : Page(game, kPageName, {.layoutFile = "ChangeTitlePopUp"}), titles_(game.use<TitleManager>()) {
    on("onPreservation", &PlayerTitlePage::onPreservation);
    on("onCancel", &PlayerTitlePage::close);
    on("onClose", &PlayerTitlePage::close);
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_TITLE); });
  }

 private:
  void onEnter() override {
    // Taken before the list is shown, because bindTitle compares each row with it. It also drops a
    // choice left unsaved at the last showing.
    nowTitleId_ = titles_.myNowTitleId();
    const std::vector<TitleManager::Entry> playerTitleInfo = titles_.orderTitle();
    // The owned ids may be absent, which counts as none. With 3 owned titles among 10 entries the
    // headline gets 3 and 7.
    const auto owned = titles_.myOwnTitleIds() ? std::ssize(*titles_.myOwnTitleIds()) : 0;
    setText("mTitleCompleteNum", text("@ChangeTitleHeadline", owned, std::ssize(playerTitleInfo) - owned));
    list("mContent").show("ChangeTitleContent", playerTitleInfo, [this](Row& row, const TitleManager::Entry& title) {
      bindTitle(row, title);
    });
  }

  void bindTitle(Row& row, const TitleManager::Entry& title) {
    titles_.setLabelTitleWithBG(&row.node<Label>("mChangeTitleName"), title.id);
    titles_.setLabelTitleDescription(&row.node<Label>("mChangeTitleTex"), title.id);
    titles_.setTittlePic(&row.node<Sprite>("mChangeTittlePic"), title.id);
    titles_.setTitleBG(&row.node<Sprite>("mPlayerTitleSprite"), title.id);
    // A row shows either the "not reached" mark or the choice box, and the tick needs both
    // ownership and the current choice.
    row.setVisible({{"mNotReached", !title.haveTitle},
                    {"mChoiceNode", title.haveTitle},
                    {"mChoiceSprite", title.haveTitle && title.id == nowTitleId_}});
    // The id is copied into the handler, which runs long after the reference to the entry has
    // gone.
    row.on("onChoice", [this, id = title.id] { onChoiceBtn(id); });
  }

  // Choosing the marked title again takes it off: with 5 chosen, a tap on 5 gives 0, no title, and
  // a tap on 7 gives 7. The rows are bound again because the tick may have to leave one row and
  // appear in another.
  void onChoiceBtn(int titleId) {
    nowTitleId_ = titleId == nowTitleId_ ? 0 : titleId;
    list("mContent").rebind();
  }

  void onPreservation() {
    titles_.setMyNowTitle(nowTitleId_);
    close();
  }

  TitleManager& titles_;
  int nowTitleId_ = 0;
};

}  // namespace

void addPlayerTitlePage(PageCatalogue& pages) { pages.add<PlayerTitlePage>(kPageName); }
