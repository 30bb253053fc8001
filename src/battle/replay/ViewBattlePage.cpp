/*
 * Shows a replay as a page and passes each frame's time to the playback. The fight and the sides
 * are stored first and the page pushed afterwards, because entering it starts the playback and
 * fills in the names. Leaving it clears the cards, while the stored fight and sides stay until
 * they are replaced or reset.
 */
#include "battle/replay/ViewBattlePage.h"

#include "battle/replay/ViewBattleSceneHelper.h"
#include "dialogs/MessageFlow.h"
#include "host/scene/ScrollView.h"
#include "runtime/Page.h"
#include "stage/dungeon/MultiEliteDataManger.h"
#include "ui/GameUtil.h"

namespace {

constexpr float kLogGap = 8;

class ViewBattlePage final : public Page {
 public:
  explicit ViewBattlePage(Game& game) : Page(game, "ViewBattlePage", {.layoutFile = "GuildViewBattlePage"}) {
    on("onClose", &ViewBattlePage::onClose);
    on("onOpen", &ViewBattlePage::onOpen);
  }

  void setBattleData(const Battle_pb::BattleInfo& fight) { playback_.setBattleData(fight); }
  void setSides(ViewBattleSides sides) { sides_ = std::move(sides); }

 private:
  void onEnter() override {
    // Comes before the playback starts, since kills float their messages while it runs.
    floatMessageFlowSeriesIn(*this, "mKillLines");
    playback_.EnterState(ViewFightState::BeforeFightStart);
    refreshPage();
  }

  // The playback counts milliseconds, hence the factor.
  void onExecute() override { playback_.UpdateState(frameTime() * 1000); }

  void onExit() override {
    playback_.resetAllCharacter();
    mLogIsOpen = false;
    GameUtil::purgeCachedData(game());
  }

  void refreshPage() {
    // Only an absent name falls back to the general word; one that is set but empty is shown as it
    // is.
    setText({{"mCampName1", sides_.mLeftName.value_or(text("@Self"))},
             {"mCampName2", sides_.mRightName.value_or(text("@Enemy"))},
             {"mBonusDamage1", sides_.mLeftAddition},
             {"mBonusDamage2", sides_.mRightAddition}});
  }

  void onOpen() {
    // Flipped first, as the animation, the buttons and fitCardsAboveLog all go by the new state.
    mLogIsOpen = !mLogIsOpen;
    runAnimation(mLogIsOpen ? "open" : "close");
    setVisible({{"mDownBtn", mLogIsOpen}, {"mUpBtn", !mLogIsOpen}});
    fitCardsAboveLog();
  }

  // The cards keep their size: with the log open their list ends above it, its top row staying where it was.
  void fitCardsAboveLog() {
    auto& cards = node<ScrollView>("mContent");
    const float logRoom = node("mLogPanel").contentSize().height + kLogGap;
    const float change = mLogIsOpen ? -logRoom : logRoom;
    // Height and position change by opposite amounts, which holds the top edge still. With 200 for
    // the log, a list 600 high at 0 becomes 400 high at 200, and its top stays at 600; closing
    // undoes both.
    cards.setViewSize({cards.viewSize().width, cards.viewSize().height + change});
    cards.setPositionY(cards.position().y - change);
  }

  void onClose() {
    // The replay is closed before the result popup is pushed, so that the popup isn't opened over
    // it.
    close();
    const auto [isFromMultiElite, isWin] = game().use<MultiEliteDataManger>().getMultiEliteEnd();
    if (isFromMultiElite) PageManager::pushPage(game(), MultiEliteDataManger::resultPopupName(isWin));
  }

  ViewBattleSceneHelper playback_{*this};
  ViewBattleSides sides_;
  bool mLogIsOpen = false;
};

}  // namespace

void PageManager::viewBattlePage(Game& game, const Battle_pb::BattleInfo& battleData, ViewBattleSides sides) {
  game.use<ViewBattlePage>().setBattleData(battleData);
  viewBattlePageExtern(game, std::move(sides));
}

void viewBattlePageExtern(Game& game, ViewBattleSides sides) {
  auto& page = game.use<ViewBattlePage>();
  // Must come before the push, as the page reads its sides only on entering.
  page.setSides(std::move(sides));
  // A replay that is still on would end with the new record's result.
  if (page.isEntered()) page.close();
  PageManager::pushPage(game, page.name());
}

void ViewBattlePage_reset(Game& game) {
  // Does nothing if there is no such page; otherwise neither the fight nor the names of the last
  // replay are kept.
  if (auto* page = game.find<ViewBattlePage>()) {
    page->setBattleData({});
    page->setSides({});
  }
}

void addViewBattlePage(PageCatalogue& pages) { pages.add<ViewBattlePage>("ViewBattlePage"); }
