// The three countdowns between fights, each of which ticks in the log's last line. Times are milliseconds.
#pragma once

#include <cstdint>
#include <optional>

class BattleLogView;
class Game;

// The wait that follows a fight.
class BattleWait {
 public:
  struct Step {
    bool isOver = false;
    // Once a second.
    std::optional<std::int64_t> secondsLeft;
  };

  BattleWait(Game& game, BattleLogView& log) : game_(game), log_(log) {}

  void restart() { waitingTime = waitingTimeSecond = 0; }
  // The limit may change while the wait runs.
  Step advance(double dt, double limit);

 private:
  Game& game_;
  BattleLogView& log_;
  double waitingTime = 0;
  double waitingTimeSecond = 0;
  // The countdown has its line. A wait that is cut short leaves this set, and the next one takes over the last line.
  bool waitingFirstFlag = false;
};

// The pause that the server imposes before the next fight.
class BattleColdTime {
 public:
  BattleColdTime(Game& game, BattleLogView& log) : game_(game), log_(log) {}

  void announce(double length);
  void restart() { beforeFightBattleColdTime = beforeFightBattleTotalColdTime = 0; }
  void advance(double dt, double length);

 private:
  Game& game_;
  BattleLogView& log_;
  double beforeFightBattleColdTime = 0;
  double beforeFightBattleTotalColdTime = 0;
};

// The search for monsters while no fight is queued. After ten seconds it blames the network, and again every ten.
class BattleSearch {
 public:
  BattleSearch(Game& game, BattleLogView& log) : game_(game), log_(log) {}

  void restart() { beforeFightWaitTime = beforeFightTotalWaitTime = beforeFightWaitTimeSecond = 0; }
  void advance(double dt);

 private:
  Game& game_;
  BattleLogView& log_;
  double beforeFightWaitTime = 0;
  double beforeFightTotalWaitTime = 0;
  double beforeFightWaitTimeSecond = 0;
};
