/*
 * Keeps a running number of kills for each position and words it at once, so count must be called
 * exactly once for each kill.
 */
#include "battle/replay/ViewBattleKills.h"

#include <algorithm>

#include "battle/playback/BattleFighters.h"
#include "battle/playback/BattleLines.h"

namespace {

constexpr int kShortestStreak = 3;
constexpr int kLongestNamedStreak = 10;

std::string streakText(Game& game, int kills) {
  // Longer streaks share the last text: 12 kills use number 10.
  return common::getLanguageString(game, numbered("@ViewBattleSeriesKill", std::min(kills, kLongestNamedStreak)));
}

}  // namespace

void ViewBattleKills::count(BattleLines& lines, const BattleFighters& fighters, std::int64_t killer,
                            std::int64_t victim) {
  const auto killerName = fighters.richName(killer);
  const auto victimName = fighters.richName(victim);
  // Leaves before the counter is touched, so a kill without both names doesn't lengthen a streak.
  if (!killerName || !victimName) return;

  const int kills = ++FightCharKillNum[killer];
  // A victim without kills gets an entry of 0 here.
  const int victimKills = FightCharKillNum[victim];
  lines.add("ViewBattleKillLog1", *killerName, *victimName);
  if (kills >= kShortestStreak) lines.add("ViewBattleKillLog2", *killerName, streakText(lines.game(), kills));
  if (victimKills >= kShortestStreak) {
    lines.add("ViewBattleKillLog3", *killerName, *victimName, streakText(lines.game(), victimKills));
  }
}
