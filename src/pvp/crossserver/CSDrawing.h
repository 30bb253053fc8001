// What several of the war's pages draw alike: the edition's number, and the players of a match.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "pvp/crossserver/CSMatch.h"

class CSBattleArrayViewer;
class View;

namespace CSDrawing {

// The picture of a side without a player.
inline constexpr const char* kNoPlayerPic = "UI/CrossServerWar/u_ico000.png";

// The main page has two places for the edition's number.
enum class Heading { war, worship };

std::string editionPic(int64_t number);
// One picture up to 10, two up to 99; a larger number changes nothing.
void drawEditionNumber(View& page, Heading heading, int64_t edition);

std::string levelText(int64_t level);
// The right player, or what the board and the bet popup show in place of a missing one.
CSPlayer shownOpponent(const View& view, const CSMatch& match);
// The hero's portrait; `emptyPic` for a side without a player.
std::string portrait(const View& view, const CSPlayer& player, std::string_view emptyPic);

// Names, servers and portraits in a row of the match list or of the bets. Its two frames open the battle arrays.
void drawSides(View& row, const CSMatch& match, std::string_view emptyPic, const CSBattleArrayViewer& arrays);

}  // namespace CSDrawing
