/*
 * Reads an edition's row of times into seconds and answers which stage, and which window of a
 * match stage, a given time falls in. `parse` fills one column for each stage in `Stage2Attr`, and
 * the questions add the configured durations to those columns. `stageAt` tests the stages from the
 * last to the first. `detailStage` and `getStageStartTime` are counterparts: one numbers a stage's
 * window, the other finds the time for such a number.
 */
#include "pvp/crossserver/CSSchedule.h"

#include <algorithm>
#include <utility>

#include "config/CrossServerTables.h"
#include "host/Log.h"
#include "host/services/GameMaths.h"
#include "runtime/Common.h"

using namespace CS_Battle_Stage;

namespace {

// `NOTSTART` borrows the sign-up's opening time. `FINISHED` has no column, as it begins where
// `FINAL_REVIEW` ends.
constexpr std::pair<int, std::string CSTimeRow::*> Stage2Attr[] = {
    {NOTSTART, &CSTimeRow::signUpStartTime},         {SIGNUP, &CSTimeRow::signUpStartTime},
    {SIGNUP_END, &CSTimeRow::signUpEndTime},         {LS_KNOCKOUT, &CSTimeRow::perKonckoutStartTime},
    {LS_16TO8, &CSTimeRow::per16To8StartTime},       {LS_8TO4, &CSTimeRow::per8To4StartTime},
    {LS_4TO2, &CSTimeRow::per4To2StartTime},         {LS_2TO1, &CSTimeRow::per2To1StartTime},
    {CS_KNOCKOUT, &CSTimeRow::croKonckoutStartTime}, {CS_16TO8, &CSTimeRow::cro16To8StartTime},
    {CS_8TO4, &CSTimeRow::cro8To4StartTime},         {CS_4TO2, &CSTimeRow::cro4To2StartTime},
    {CS_2TO1, &CSTimeRow::cro2To1StartTime},         {FINAL_REVIEW, &CSTimeRow::reviewTime},
};

constexpr int kWindowCount = 3;
constexpr int64_t kLargestDateField = 9999;
// The table's times are the server's wall-clock times, wherever the device is.
constexpr int kTableUtcOffset = 8 * 3600;

int detailStagesOf(int bigStage) { return CSSchedule::roundOf(bigStage) ? kWindowCount : 1; }

bool liesWithin(int64_t time, int64_t start, int64_t length) { return time >= start && time <= start + length; }

}  // namespace

std::optional<CSSchedule> CSSchedule::parse(const CSTimeRow& row, const CSBattle_Duration& durations) {
  CSSchedule schedule;
  schedule.durations_ = durations;
  for (const auto& [stage, column] : Stage2Attr) {
    // One unreadable column rejects the whole schedule, so a parsed one has a time for every stage
    // listed above.
    if (!(schedule.columns_.at(stage) = strToTime(row.*column))) return {};
  }
  return schedule;
}

std::optional<int64_t> CSSchedule::strToTime(std::string_view text) {
  const auto parts = common::split(common::trim(text), "-#:");
  GameMaths::Date date;
  const std::array fields{&date.year, &date.month, &date.day, &date.hour, &date.minute, &date.second};
  if (parts.size() != fields.size()) return {};
  for (size_t i = 0; i < fields.size(); ++i) {
    const auto number = common::stringToInt(parts[i]);
    // The bound also keeps the narrowing to int below from losing digits.
    if (!number || *number > kLargestDateField) return {};
    *fields[i] = static_cast<int>(*number);
  }
  return GameMaths::toTime(date, TimeZone::fixed(kTableUtcOffset));
}

std::optional<int> CSSchedule::roundOf(int64_t bigStage) {
  // The numbers between the big stages have no round. Without this test 13, a winner's number,
  // could pass for a stage once halved.
  if (common::numberIsOdd(bigStage)) return {};
  if (bigStage >= LS_16TO8 && bigStage <= LS_2TO1) return (bigStage - LS_16TO8) / 2;
  if (bigStage >= CS_16TO8 && bigStage <= CS_2TO1) return (bigStage - CS_16TO8) / 2;
  return {};
}

// Adds up the detail stages before this one. `LS_16TO8` comes after three single stages, so its
// windows are 3, 4 and 5, and `LS_8TO4` starts at 6. `FINISHED` comes out as 29.
int CSSchedule::detailStage(int bigStage, CSWindow window) {
  int detail = static_cast<int>(window);
  for (int stage = NOTSTART; stage < bigStage; stage = getNextBigStage(stage)) detail += detailStagesOf(stage);
  return detail;
}

int64_t CSSchedule::getPeriodStartTime(int bigStage) const {
  // `FINISHED` equals the size of the array, so it fails the bounds test and gives 0.
  if (bigStage >= 0 && bigStage < std::ssize(columns_) && columns_[bigStage]) return *columns_[bigStage];
  logInfo("the cross-server stage {} has no start time", bigStage);
  return 0;
}

bool CSSchedule::isPeriodEnd(int bigStage, int64_t now) const {
  const bool isKnockout = bigStage == LS_KNOCKOUT || bigStage == CS_KNOCKOUT;
  return getPeriodStartTime(bigStage) + (isKnockout ? durations_.Knockout : durations_.Period) < now;
}

bool CSSchedule::timeAtStage(int bigStage, int64_t now) const {
  const auto began = [&](int stage) { return isPeriodStart(stage, now); };
  const auto ended = [&](int stage) { return isPeriodEnd(stage, now); };
  switch (bigStage) {
    case NOTSTART:
      return !began(SIGNUP);
    case SIGNUP:
      // `isPeriodEnd` adds `Period` to the closing time, so this span runs on into the local
      // knockout's. `stageAt` tests the knockout first and so settles the overlap.
      return began(SIGNUP) && !ended(SIGNUP_END);
    // A knockout fills the time between its neighbours; its own column only says when it is fought.
    case LS_KNOCKOUT:
      return began(SIGNUP_END) && !began(LS_16TO8);
    case CS_KNOCKOUT:
      return ended(LS_2TO1) && !began(CS_16TO8);
    case FINAL_REVIEW:
      return ended(CS_2TO1) && !began(FINAL_REVIEW);
    case FINISHED:
      return began(FINAL_REVIEW);
    default:
      // `roundOf` is tested for having a value, so the round of 16, whose value is 0, counts too.
      return roundOf(bigStage) && began(bigStage) && !ended(bigStage);
  }
}

int CSSchedule::stageAt(int64_t now) const {
  int stage = FINISHED;
  while (stage > NOTSTART && !timeAtStage(stage, now)) stage = getPrevBigStage(stage);
  return stage;
}

int64_t CSSchedule::windowStart(int matchStage, CSWindow window) const {
  // With 600 seconds of betting and 300 of battle, the battle starts 600 after the stage and the
  // playback 900 after it.
  return getPeriodStartTime(matchStage) + (window > CSWindow::bet ? durations_.Bet : 0) +
         (window > CSWindow::battle ? durations_.Battle : 0);
}

bool CSSchedule::isStageInBet(int bigStage, int64_t now) const {
  return roundOf(bigStage) && now <= windowStart(bigStage, CSWindow::battle);
}

bool CSSchedule::isStageInBattle(int bigStage, int64_t now) const {
  return roundOf(bigStage) && liesWithin(now, windowStart(bigStage, CSWindow::battle), durations_.Battle);
}

bool CSSchedule::isStageInPlayback(int bigStage, int64_t now) const {
  return roundOf(bigStage) && liesWithin(now, windowStart(bigStage, CSWindow::playback), durations_.Playback);
}

std::optional<int64_t> CSSchedule::getStageStartTime(int detail) const {
  if (detail < 0 || detail > detailStage(FINISHED)) return {};
  // Steps back to the stage that holds the number. For 5 it passes `LS_8TO4`, which starts at 6,
  // and stops at `LS_16TO8`, which starts at 3; the remainder 2 is the playback window.
  int stage = FINISHED;
  while (detailStage(stage) > detail) stage = getPrevBigStage(stage);
  // The column of `FINAL_REVIEW` holds its end, so its start is taken from the close of the last
  // final.
  if (stage == FINAL_REVIEW) return getPeriodStartTime(CS_2TO1) + durations_.Period;
  return windowStart(stage, static_cast<CSWindow>(detail - detailStage(stage)));
}
