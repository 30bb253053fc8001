// A help popup that is handed its plain paragraphs instead of a topic.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Game;
class PageCatalogue;

struct HelpEntry {
  // Not shown.
  std::string title;
  std::string content;
};

namespace CommonHelpPageVar {

// Call it before pushing "CommonHelpPage".
void set(Game& game, std::vector<HelpEntry> entries, std::string_view titleKey = "@Explanation");

}  // namespace CommonHelpPageVar

void addCommonHelpPage(PageCatalogue& pages);
