// Counts a replay's kills, and words each kill, each streak and each streak that is ended.
#pragma once

#include <cstdint>
#include <map>

class BattleFighters;
class BattleLines;

class ViewBattleKills {
 public:
  void clear() { FightCharKillNum.clear(); }
  // Adds one to three lines; none if either fighter is unknown.
  void count(BattleLines& lines, const BattleFighters& fighters, std::int64_t killer, std::int64_t victim);

 private:
  std::map<std::int64_t, int> FightCharKillNum;
};
