// The calendar of one edition of the cross-server war. Pure: every question takes the time that it is about.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

struct CSTimeRow;

// The big stages. Their numbers travel on the wire, where 13 and 23, one above a final, stand for its winner.
namespace CS_Battle_Stage {
enum Value : int {
  NOTSTART = 0,
  SIGNUP = 2,
  SIGNUP_END = 3,  // never the current stage
  LS_KNOCKOUT = 4,
  LS_16TO8 = 6,
  LS_8TO4 = 8,
  LS_4TO2 = 10,
  LS_2TO1 = 12,
  CS_KNOCKOUT = 14,
  CS_16TO8 = 16,
  CS_8TO4 = 18,
  CS_4TO2 = 20,
  CS_2TO1 = 22,
  FINAL_REVIEW = 24,
  FINISHED = 26,
};
}  // namespace CS_Battle_Stage

// The three parts of a match stage, in order. Neighbours share the second at which they meet.
enum class CSWindow { bet, battle, playback };

// In seconds.
struct CSBattle_Duration {
  // Of a match stage.
  int64_t Period = 0;
  int64_t Knockout = 0;
  int64_t Bet = 0;
  int64_t Battle = 0;
  int64_t Playback = 0;
};

class CSSchedule {
 public:
  // Nothing if a time that the schedule needs can't be read.
  static std::optional<CSSchedule> parse(const CSTimeRow& row, const CSBattle_Duration& durations);
  // "2026-03-11#08:00:00", a time of UTC+8 wherever the device is.
  static std::optional<int64_t> strToTime(std::string_view text);

  // 0 for the round of 16 to 3 for the final, local or cross-server; nothing for a stage that has no matches.
  static std::optional<int> roundOf(int64_t bigStage);
  static int getNextBigStage(int bigStage) { return bigStage + 2; }
  static int getPrevBigStage(int bigStage) { return bigStage - 2; }
  // Detail stages number the big stages and each window of the match stages from 0 to 29.
  static int detailStage(int bigStage, CSWindow window = CSWindow::bet);

  // The time in the stage's column: for `FINAL_REVIEW` that is its end. 0 for a stage without one.
  int64_t getPeriodStartTime(int bigStage) const;
  bool isPeriodStart(int bigStage, int64_t now) const { return getPeriodStartTime(bigStage) < now; }
  bool isPeriodEnd(int bigStage, int64_t now) const;

  // A span starts one second after its opening time and includes its closing second.
  bool timeAtStage(int bigStage, int64_t now) const;
  // Where two spans overlap, the later stage; between spans, `NOTSTART`.
  int stageAt(int64_t now) const;

  int64_t windowStart(int matchStage, CSWindow window) const;

  // False for a stage that has no matches. The bet window has no lower end.

  bool isStageInBet(int bigStage, int64_t now) const;
  bool isStageInBattle(int bigStage, int64_t now) const;
  bool isStageInPlayback(int bigStage, int64_t now) const;

  // Nothing for a number that is no detail stage.
  std::optional<int64_t> getStageStartTime(int detailStage) const;

 private:
  CSBattle_Duration durations_;
  // By big stage.
  std::array<std::optional<int64_t>, CS_Battle_Stage::FINISHED> columns_;
};
