// The guild battle's rules in pictures. It opens by itself for a member who has not signed up yet.
#include "guild/battle/ABConfig.h"
#include "guild/battle/ABPage.h"

namespace {

class ABHelpPage final : public ABPage {
 public:
  explicit ABHelpPage(Game& game) : ABPage(game, "ABHelpPage", "GuildPictureHelpPage") {
    on("onFrontPage", [this] { turn(-1); });
    on("onNextPage", [this] { turn(1); });
    on("onReturnButton", [this] { leaveFor(stagePage()); });
    on("onChoiceBattlefield", [this] { leaveFor(store().isPreparing() && isInGuild() ? "ABJoinPage" : stagePage()); });
  }

  void setPageIndex(int index) { pageIndex_ = std::clamp(index, 1, static_cast<int>(ABConfig::HelpConfig.size())); }

 private:
  void onEnter() override { refreshPage(); }

  void refreshPage() override {
    setImage("mPicHelp", ABConfig::HelpConfig[pageIndex_ - 1]);
    // For pictures that carry no words of their own.
    if (has("mPicCaption")) setText("mPicCaption", text(numbered("@ABHelpCaption", pageIndex_)));
  }

  void turn(int step) {
    setPageIndex(pageIndex_ + step);
    refreshPage();
  }

  const char* stagePage() const { return store().isShowTime() ? "ABRewardPage" : "ABMainPage"; }

  void leaveFor(std::string_view pageName) {
    // Or else the next state without a ranking would open the help again.
    if (store().rankList) store().rankList->set_hasjoined(true);
    PageManager::changePage(game(), pageName);
  }

  int pageIndex_ = 1;
};

}  // namespace

void showABHelpPageAtIndex(Game& game, int index) {
  game.use<ABHelpPage>().setPageIndex(index);
  PageManager::changePage(game, "ABHelpPage");
}

void addABHelpPage(PageCatalogue& pages) { pages.add<ABHelpPage>("ABHelpPage"); }
