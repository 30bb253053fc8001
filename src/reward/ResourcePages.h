// Popups that only show resources: one in detail, or the contents of a pack.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "config/Reward.h"

class Game;
class PageCatalogue;
class View;

namespace PageManager {

// An item that holds others shows its contents instead.
void showResInfo(Game& game, int itemType, int itemId, std::int64_t itemCount = 1);
// Opens nothing for an item without contents. The callback hears the confirm button, before the popup closes.
void showGiftPackage(Game& game, int itemId, std::function<void()> callback = {});

}  // namespace PageManager

void ResInfoPage_setItemInfo(Game& game, int type, int itemId, std::int64_t count = 1);
void ResListPage_setList(Game& game, Rewards list, std::function<void()> callback = {},
                         std::string titleKey = "@PackageTitle");

// Fills the layout "BackpackGoodsInfoPopUp" for a popup whose one button closes it. Type 0 leaves it empty.
void drawResourceDetail(View& popup, const Reward& resource);

void addResourcePages(PageCatalogue& pages);
