/*
 * Turns page operations into messages for the host's message manager, or into direct calls on the
 * main frame for popping all pages, showing the fight page and message boxes. Opening a page
 * registers it first, so that the host has its binder by the time it handles the message.
 */
#include "runtime/PageManager.h"

#include "host/frame/MainFrame.h"
#include "host/frame/MessageManager.h"
#include "runtime/Common.h"
#include "runtime/PageCatalogue.h"

namespace {

void post(Game& game, GameMessage message) { game.host().messages().sendMessageForScript(std::move(message)); }

}  // namespace

namespace PageManager {

void changePage(Game& game, std::string_view pageName, bool popAll) {
  // Asking for the page already shown does nothing at all, so popAll has no effect then either.
  if (getCurShowPageName(game) == pageName) return;
  RegisterPage(game, pageName);
  post(game, MsgMainFrameChangePage{std::string(pageName), popAll});
}

void pushPage(Game& game, std::string_view pageName, bool noCheck) {
  // With noCheck the page must already be registered, or be one that the catalogue doesn't hold,
  // since registering an unknown name throws.
  if (!noCheck) RegisterPage(game, pageName);
  post(game, MsgMainFramePushPage{std::string(pageName)});
}

void popPage(Game& game, std::string_view pageName) { post(game, MsgMainFramePopPage{std::string(pageName)}); }

void popAllPage(Game& game) { game.host().mainFrame().popAllPage(); }

void showFightPage(Game& game) { game.host().mainFrame().showFightPage(); }

void refreshPage(Game& game, std::string_view pageName, std::string_view extraParam) {
  post(game, MsgMainFrameRefreshPage{std::string(pageName), std::string(extraParam)});
}

void showCover(Game& game, std::string_view pageName) {
  RegisterPage(game, pageName);
  post(game, MsgMainFrameCoverShow{std::string(pageName)});
}

void hideCover(Game& game, std::string_view pageName) { post(game, MsgMainFrameCoverHide{std::string(pageName)}); }

void removeAdventure(Game& game, std::optional<int> index) {
  // Without an index nothing is sent.
  if (index) post(game, MsgAdventureRemoveItem{*index});
}

void sendNewInfo(Game& game, int type) { post(game, MsgMainFrameGetNewInfo{type}); }

std::string_view getCurShowPageName(Game& game) { return game.host().mainFrame().getCurShowPageName(); }

}  // namespace PageManager

// Takes either a key or a finished text. It counts as a key only if it starts with "@" and has no
// bracket, space or second "@" after that: "@NoGold" is looked up, while "@NoGold(5)" and "@Not
// enough" are shown as they are.
void MessageBoxPage::Msg_Box(Game& game, std::string_view text) {
  // While keys are shown, a finished text starts with "@" too.
  const bool isKey = text.starts_with('@') && text.find_first_of("( ", 1) == std::string_view::npos &&
                     text.find('@', 1) == std::string_view::npos;
  game.host().mainFrame().showMessageBox(isKey ? common::getLanguageString(game, text) : std::string(text));
}
