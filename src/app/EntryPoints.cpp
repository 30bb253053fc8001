/*
 * Fills the host's table of entry functions, through which the host calls into the game. Most
 * entries are closures that hold the game by reference and pass it to a plain function; the
 * background and foreground entries only write to the log.
 */
#include "app/EntryPoints.h"

#include "app/ListenMessage.h"
#include "app/MainFrameButtons.h"
#include "app/PackageLogicForScript.h"
#include "app/Resets.h"
#include "host/HostEntries.h"
#include "host/Log.h"
#include "host/frame/MainFrame.h"
#include "host/net/ServerDateManager.h"
#include "mainscene/ExpBar.h"
#include "player/LogOut.h"
#include "runtime/Game.h"
#include "runtime/UpdateHandlers.h"
#include "ui/GameUtil.h"

namespace {

void GamePrecedure_preEnterMainMenu(Game& game) {
  GameUtil::createFont(game);
  // Without a hero, the player's store still holds what the last one has left.
  game.host().mainFrame().setExpBar(0);
  // The bar is emptied first because this refresh is skipped when there is no role info.
  if (game.host().serverData().getUserRoleInfoForScript()) MainFrame_RefreshExpBar(game);
  highlightFrameTab(game, MainFrame::kBasePage);
  logInfo("GamePrecedure_preEnterMainMenu");
}

}  // namespace

void defineEntryPoints(Game& game) {
  // Turns a function on Game into a callable without arguments. The pointer is copied but the game
  // is only referenced, so no entry may be called once the game is gone.
  const auto entry = [&game](void (*function)(Game&)) { return [&game, function] { function(game); }; };
  HostEntries& entries = game.host().entries();
  entries.GamePrecedure_update = entry(GamePrecedure_update);
  entries.GamePrecedure_preEnterMainMenu = entry(GamePrecedure_preEnterMainMenu);
  entries.GamePrecedure_enterBackGround = [] { logInfo("GamePrecedure_enterBackGround"); };
  entries.GamePrecedure_enterForeground = [] { logInfo("GamePrecedure_enterForeground"); };
  entries.resetAllDataAndScene = entry(resetAllDataAndScene);
  entries.reloginScene = entry(reloginScene);
  entries.askLogoutFromMainFrameToLoadingFrame = entry(askLogoutFromMainFrameToLoadingFrame);
  entries.validateAndRegisterAllHandler = entry(validateAndRegisterAllHandler);
  entries.validateAndRegisterMsgHandler = entry(validateAndRegisterMsgHandler);
}
