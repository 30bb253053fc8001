// The help popups: the rich-text paragraphs of one topic under a title.
#pragma once

#include <string>
#include <string_view>

class Game;
class PageCatalogue;

namespace PageManager {

// `key` is one of `GameConfig::HelpKey`, or "" to show `content` as the one paragraph. `title` is a finished text, or
// "" for the usual one. The special popup is wider and shows only topics.
void showHelp(Game& game, std::string_view key, std::string title = "", bool special = false, std::string content = "");

}  // namespace PageManager

void Help_SetHelpConfig(Game& game, std::string_view key, std::string title = "", std::string content = "");
void Help_SetHelpConfigSpecial(Game& game, std::string_view key, std::string title = "");

void addHelpPages(PageCatalogue& pages);

// What sets one help popup apart. A feature may add one of its own.
struct HelpPopup {
  const char* pageName;
  const char* layoutFile;
  const char* defaultTitleKey;
  float textWidth;
};

void addHelpPopup(PageCatalogue& pages, const HelpPopup& popup);
// Takes what `showHelp` takes.
void setHelpConfig(Game& game, const HelpPopup& popup, std::string_view key, std::string title, std::string content);
