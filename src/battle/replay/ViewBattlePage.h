// Opens the replay of a fight that the server has already computed.
#pragma once

#include <optional>
#include <string>

class Game;
class PageCatalogue;
namespace Battle_pb {
class BattleInfo;
}

// What stands over the two columns. A side without a name is called "@Self" or "@Enemy".
struct ViewBattleSides {
  std::optional<std::string> mLeftName;
  std::optional<std::string> mRightName;
  std::string mLeftAddition;
  std::string mRightAddition;
};

namespace PageManager {
void viewBattlePage(Game& game, const Battle_pb::BattleInfo& battleData, ViewBattleSides sides = {});
}

// Replays the record that was handed over last.
void viewBattlePageExtern(Game& game, ViewBattleSides sides = {});
void ViewBattlePage_reset(Game& game);
void addViewBattlePage(PageCatalogue& pages);
