// Navigation by page name. It takes effect once the current event has returned.
// The standard popups are in this namespace too, each declared beside its page.
#pragma once

#include <optional>
#include <string_view>

class Game;

namespace PageManager {

// Shows a page in the main area, unless it is there already.
void changePage(Game& game, std::string_view pageName, bool popAll = true);
void pushPage(Game& game, std::string_view pageName, bool noCheck = false);
void popPage(Game& game, std::string_view pageName);
void popAllPage(Game& game);
// Empties the main area, which uncovers the battle page.
void showFightPage(Game& game);
// `extraParam` is a command that the page reads its own way.
void refreshPage(Game& game, std::string_view pageName, std::string_view extraParam = "");
void showCover(Game& game, std::string_view pageName);
void hideCover(Game& game, std::string_view pageName);
void removeAdventure(Game& game, std::optional<int> index);

// Posts red-dot news: a notice type, or its negative once the player has seen it.
void sendNewInfo(Game& game, int type);
// The page in the main area; empty when the battle page shows.
std::string_view getCurShowPageName(Game& game);

}  // namespace PageManager

// A floating notice. A text that starts with "@" is a language key.
namespace MessageBoxPage {
void Msg_Box(Game& game, std::string_view text);
inline void Msg_Box_Lan(Game& game, std::string_view key) { Msg_Box(game, key); }
}  // namespace MessageBoxPage
