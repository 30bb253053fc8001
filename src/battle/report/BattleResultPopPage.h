// A passing notice of a boss or arena fight that ended while the player was looking at another page.
#pragma once

#include <string>

class Game;
class PageCatalogue;
namespace Battle_pb {
class BattleInfo;
}

// Both hold until the popup has closed.
void BattleResultPopPage_setBossResult(Game& game, const Battle_pb::BattleInfo& fight);
void BattleResultPopPage_setBossName(Game& game, std::string name);
void BattleResultPopPage_reset(Game& game);

void addBattleResultPopPage(PageCatalogue& pages);
