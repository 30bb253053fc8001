// A notice with one button.
#pragma once

#include <string>

class Game;
class PageCatalogue;

namespace PageManager {

// Takes finished texts.
void showNotice(Game& game, std::string title, std::string message);

}  // namespace PageManager

void NoticePage_setNotice(Game& game, std::string title, std::string message);

void addNoticePage(PageCatalogue& pages);
