/*
 * Asks the player to confirm, then sends the host back to loading; a refusal changes nothing.
 */
#include "player/LogOut.h"

#include "dialogs/DecisionPage.h"
#include "host/Log.h"
#include "host/net/GamePrecedure.h"
#include "runtime/Common.h"
#include "runtime/Game.h"

namespace {

void theOnLogOutConfirm(Game& game, bool isSure) {
  if (!isSure) return;
  logInfo("ReEnter");
  game.host().procedure().reEnterLoading();
}

}  // namespace

void offerLogOut(Game& game, std::string_view messageKey) {
  // The handler holds the game by reference and may run after this function has returned, so the
  // game must outlive the dialog.
  PageManager::showConfirm(game, common::getLanguageString(game, "@LogOffTitle"),
                           common::getLanguageString(game, messageKey),
                           [&game](bool isSure) { theOnLogOutConfirm(game, isSure); });
}

void askLogoutFromMainFrameToLoadingFrame(Game& game) { offerLogOut(game, "@LogOffMSG"); }
