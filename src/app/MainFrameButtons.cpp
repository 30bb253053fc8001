#include "app/MainFrameButtons.h"

#include "battle/BattlePage.h"
#include "equip/pages/EquipmentPage.h"
#include "host/frame/MainFrame.h"
#include "mainscene/MainScenePageInfo.h"
#include "runtime/Game.h"

void bindMainFrameButtons(Game& game) {
  const auto bind = [&game](const char* event, void (*function)(Game&)) {
    game.host().mainFrame().setButtonHandler(event, [&game, function] { function(game); });
  };
  bind("onMainPageBtn", MainFrame_onMainPageBtn);
  bind("onBattlePageBtn", MainFrame_onBattlePageBtn);
  bind("onEquipmentPageBtn", MainFrame_onEquipmentPageBtn);
}
