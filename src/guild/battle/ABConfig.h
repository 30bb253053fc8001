// The fixed numbers, pictures and texts of the guild battle. Its bets and prizes are in config/GuildTables.h.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "host/scene/Geometry.h"

class Game;

namespace ABConfig {

inline constexpr std::array HelpConfig{
    "UI/PitureHelp/Pic08.png", "UI/PitureHelp/Pic05.png", "UI/PitureHelp/Pic06.png",
    "UI/PitureHelp/Pic07.png", "UI/PitureHelp/Pic01.png", "UI/PitureHelp/Pic02.png",
    "UI/PitureHelp/Pic09.png", "UI/PitureHelp/Pic03.png", "UI/PitureHelp/Pic04.png",
};

// The trophies of results 1 to 6.
inline constexpr std::array QuarterFace{
    "UI/MainScene/UI/u_Trophy04.png", "UI/MainScene/UI/u_Trophy05.png", "UI/MainScene/UI/u_Trophy06.png",
    "UI/MainScene/UI/u_Trophy07.png", "UI/MainScene/UI/u_Trophy07.png", "UI/MainScene/UI/u_Trophy07.png",
};

namespace FightPic {
inline constexpr const char* leftWon = "UI/MainScene/UI/u_Camp1.png";
inline constexpr const char* rightWon = "UI/MainScene/UI/u_Camp2.png";
inline constexpr const char* leftLost = "UI/MainScene/UI/u_Camp3.png";
inline constexpr const char* rightLost = "UI/MainScene/UI/u_Camp4.png";
}  // namespace FightPic

inline constexpr Color WinColor{0, 255, 255};
inline constexpr Color LoseColor{192, 192, 192};

// Every inspire of a round costs and gives the same.
inline constexpr int kInspiresPerRound = 5;
inline constexpr int InspireCostDiamond = 20;
inline constexpr int InspireBloodEnhancePercent = 10;
inline constexpr int InspireAttactEnhancePercent = 10;

// One per cent for each inspire of the tournament's five rounds.
constexpr int64_t InspireRewardPercent(int64_t total) { return std::clamp<int64_t>(total, 0, 25); }

// A guild fields one team on each battlefield, so both go by the same number, 1 to 3.
inline constexpr int kBattlefields = 3;

constexpr bool isBattlefield(int64_t index) { return index >= 1 && index <= kBattlefields; }

// Both give "" for a number that is no battlefield.
std::string battlefieldName(Game& game, int64_t index);
// "Skill damage +15%"
std::string battlefieldBonus(Game& game, int64_t index);

// A language key and what goes into its slot. A label without a key is hidden.
struct StateLabel {
  const char* key = nullptr;
  int guilds = 0;
};

struct StateLabels {
  int state;
  StateLabel mSelectionPeriod;
  StateLabel mPeriodAction;
  StateLabel mAgainstGuild;
  StateLabel mRoundNum;
};

// What the main page says in a state; null for an unknown one.
const StateLabels* TexSetting(int64_t battleState);

}  // namespace ABConfig
