// The popup of a first-time hint, and the list of hints for the choice of a hero.
#pragma once

#include <string>
#include <string_view>

#include "guide/NewbieGuideManager.h"

class PageCatalogue;

void NewbieGuidePage_SetInfo(Game& game, NewbieGuideInfo info);
// Fills "PromptPage" with a topic of `GameConfig::HelpKey`. `title` is a finished text, or "" for the usual one.
void Prompt_SetConfig(Game& game, std::string_view helpKey, std::string title = "");

void addGuidePages(PageCatalogue& pages);
