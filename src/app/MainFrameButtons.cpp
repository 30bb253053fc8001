/*
 * Connects the main frame's buttons to the game and keeps the selected tab in step with the shown
 * page. A button event calls the function bound to it. Selection follows a separate path: a
 * page-change message makes highlightShownTab ask the frame for its current page, and
 * highlightFrameTab then updates the buttons from the table of tabs.
 */
#include "app/MainFrameButtons.h"

#include "battle/BattlePage.h"
#include "equip/pages/EquipmentPage.h"
#include "host/frame/MainFrame.h"
#include "host/frame/MessageManager.h"
#include "host/scene/Layout.h"
#include "host/scene/MenuItemImage.h"
#include "item/bag/PackagePage.h"
#include "mainscene/MainScenePageInfo.h"
#include "mercenary/MercenaryPage.h"
#include "player/pages/PlayerInfoPage.h"
#include "runtime/Game.h"
#include "skill/SkillPage.h"

namespace {

// Pairs a button's name in the frame's layout with the page that selects it.
struct PageTab {
  std::string_view button;
  std::string_view pageName;
};

// The profile is a popup, so its tab is never the current one.
constexpr PageTab kPageTabs[] = {
    {"mMainPageBtn", "MainScenePage"},      {"mBattlePageBtn", MainFrame::kBasePage},
    {"mEquipmentPageBtn", "EquipmentPage"}, {"mBackpackPageBtn", "PackagePage"},
    {"mSkillPageBtn", "SkillPage"},         {"mMercenaryPageBtn", "MercenaryPage"},
};

// It asks the frame, not the message: a change of page may have failed.
void highlightShownTab(Game& game) {
  const std::string_view shown = game.host().mainFrame().getCurShowPageName();
  // An empty name counts as the base page, which selects mBattlePageBtn.
  highlightFrameTab(game, shown.empty() ? MainFrame::kBasePage : shown);
}

}  // namespace

// A name that is missing from the table matches no tab, so the buttons all end up unselected.
void highlightFrameTab(Game& game, std::string_view pageName) {
  for (const PageTab& tab : kPageTabs) {
    auto* button = game.host().mainFrame().layout().getVar<MenuItemImage>(tab.button);
    // A button that the layout doesn't provide is skipped, and the other tabs are still updated.
    if (button) button->setSelected(tab.pageName == pageName);
  }
}

void bindMainFrameButtons(Game& game) {
  game.host().messages().regisiterMessageHandler(
      MSG_MAINFRAME_CHANGEPAGE,
      std::make_shared<MessageScriptHandler>([&game](const GameMessage&) { highlightShownTab(game); }));

  // The function pointer is copied into the handler because the parameter is gone once `bind`
  // returns; the game is held by reference.
  const auto bind = [&game](const char* event, void (*function)(Game&)) {
    game.host().mainFrame().setButtonHandler(event, [&game, function] { function(game); });
  };
  bind("onMainPageBtn", MainFrame_onMainPageBtn);
  bind("onBattlePageBtn", MainFrame_onBattlePageBtn);
  bind("onEquipmentPageBtn", MainFrame_onEquipmentPageBtn);
  bind("onBackpackPageBtn", MainFrame_onBackpackPageBtn);
  bind("onSkillPageBtn", MainFrame_onSkillPageBtn);
  bind("onMercenaryPageBtn", MainFrame_onMercenaryPageBtn);
  bind("onPlayerInfoPageBtn", MainFrame_onPlayerInfoPageBtn);
}
