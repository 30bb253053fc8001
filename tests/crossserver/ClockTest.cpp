/*
 * Checks how the war's timetable turns a moment into a stage. The fixture moves the driver's clock
 * and then builds a CSTools for edition 3, so each expectation depends on the time set just before
 * it. Coarse stages come from getCurrentStage; the numbered detail stages, which may overlap, come
 * from getOngoingStages and getStageRemainTime.
 */
#include "config/CrossServerTables.h"
#include "crossserver/CrossServerTest.h"
#include "pvp/crossserver/CSTools.h"

using namespace CS_Battle_Stage;

namespace {

class CrossServerClockTest : public CrossServerTest {
 protected:
  CSTools clockAt(int64_t time) {
    at(time);
    return CSTools(game(), 3);
  }
};

TEST(CrossServerSchedule, TimesAreThoseOfUtcPlus8) {
  EXPECT_EQ(CSSchedule::strToTime(" 2015-1-23#20:00:00 "), 1422014400);
  // Text that is empty, incomplete or malformed, or whose year is out of range, gives no value
  // instead of a wrong time.
  for (const char* text : {"", " ", "2015-1-23", "2015-1-23#20:00:xx", "99999999999-1-23#20:00:00"}) {
    EXPECT_EQ(CSSchedule::strToTime(text), std::nullopt) << text;
  }
}

TEST_F(CrossServerClockTest, EachStageBeginsOneSecondAfterItsTime) {
  const std::pair<int64_t, int> starts[] = {
      {march(7), SIGNUP},   {signUpEnd(), LS_KNOCKOUT}, {march(10), LS_16TO8},    {march(11), LS_8TO4},
      {march(12), LS_4TO2}, {march(13), LS_2TO1},       {march(14), CS_KNOCKOUT}, {march(15), CS_16TO8},
      {march(16), CS_8TO4}, {march(17), CS_4TO2},       {march(18), CS_2TO1},     {march(19), FINAL_REVIEW},
      {march(20), FINISHED}};
  int before = NOTSTART;
  for (const auto& [time, stage] : starts) {
    // At the exact second the previous stage still holds, so both sides of each boundary are
    // checked. The first pass expects NOTSTART at 08:00:00 on 7 March and SIGNUP one second later.
    EXPECT_EQ(clockAt(time).getCurrentStage(), before);
    const CSTools clock = clockAt(time + 1);
    EXPECT_EQ(clock.getCurrentStage(), stage);
    EXPECT_EQ(clock.openWarState(), stage > SIGNUP && stage < FINISHED) << stage;
    EXPECT_EQ(CSTools::isWarPeriod(game()), stage < FINISHED) << stage;
    before = stage;
  }
}

TEST_F(CrossServerClockTest, TheLaterOfTwoOverlappingRoundsHoldsAndAGapIsNoStage) {
  const CSTimeRow& row = *clockAt(march(11)).getTimeItem();
  // With a two-day period the round begun on 10 March still runs at 08:00:01 on 11 March, yet the
  // newer one wins. With one hour it ends at 09:00 on 10 March, which leaves the gap tested next.
  EXPECT_EQ(CSSchedule::parse(row, {.Period = 2 * kDay})->stageAt(march(11) + 1), LS_8TO4);
  EXPECT_EQ(CSSchedule::parse(row, {.Period = kHour})->stageAt(march(11) - 1), NOTSTART);
}

TEST_F(CrossServerClockTest, OngoingAndNextStages) {
  struct Case {
    int64_t time;
    std::vector<int> ongoing;
    std::optional<int> next;
    int64_t stake;
  };
  for (const Case& c : {Case{march(6), {0}, SIGNUP, 0},
                        {march(8), {1}, LS_KNOCKOUT, 0},
                        {march(9), {2, 3}, LS_16TO8, 0},
                        {march(10) + kBet, {3}, LS_16TO8, 50000},
                        {march(10) + kBet + 1, {4, 6}, LS_8TO4, 50000},
                        {march(10) + kBet + kBattle + 1, {5, 6}, LS_8TO4, 50000},
                        {march(13) + kBet + 1, {13}, CS_KNOCKOUT, 200000},
                        {march(14) + 1, {15, 16}, CS_16TO8, 0},
                        {march(19), {27}, FINAL_REVIEW, 400000},
                        {march(20), {28}, {}, 0},
                        {march(21), {29}, {}, 0}}) {
    SCOPED_TRACE(c.ongoing.front());
    const CSTools clock = clockAt(c.time);
    EXPECT_EQ(clock.getOngoingStages(), c.ongoing);
    EXPECT_EQ(clock.getNextStage(), c.next);
    EXPECT_EQ(clock.getCurrentBetCost(), c.stake);
  }
}

TEST_F(CrossServerClockTest, DetailStagesStartWithTheirWindows) {
  const CSTools clock = clockAt(march(7));
  const std::pair<int, int64_t> starts[] = {{2, march(9)},   {7, march(11) + kBet}, {24, march(17) + kBet + kBattle},
                                            {28, march(19)}, {29, march(7)},        {30, march(7)}};
  // Detail 7 opens at 20:00 on 11 March, four and a half days after the clock, which makes 388800
  // seconds.
  for (const auto& [detail, time] : starts) EXPECT_EQ(clock.getStageRemainTime(detail), time - march(7)) << detail;
}

TEST_F(CrossServerClockTest, AMissingEditionIsFloatedOnce) {
  // Three clocks of the same unknown edition must report it once between them.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(CSTools(game(), 77).getCurrentStage(), NOTSTART);
  wait();
  EXPECT_THAT(floats(), ElementsAre("Error: no cs time item of related battleId 77"));
}

}  // namespace
