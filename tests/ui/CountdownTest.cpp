/*
 * Checks two ways for a page to show time running down: countdown(), which ties a timer to a named
 * label, and onTimer(), which counts down a number of seconds that the caller owns. A test opens a
 * BarePage, starts a timer, lets time pass with wait() and then reads the label, the recorded
 * ticks or the number of ends. Many waits stop at half a second, so that the check falls between
 * two ticks. The last test leaves time aside and follows packets from a page to its store.
 */
#include "host/services/TimeCalculator.h"
#include "ui/Countdown.h"
#include "ui/ToolkitTest.h"

namespace {

using CountdownTest = ToolkitTest;
using BasePageTest = ToolkitTest;

// 90125 seconds are 25 h 2 min 5 s, or 1 day and 3725 seconds. toMinutes drops the seconds as long
// as a larger unit is left, but writes 59 as "59s". A negative time counts as zero, and at zero an
// endKey wins over both format and textKey.
TEST_F(CountdownTest, WritesEachFormat) {
  const std::tuple<int64_t, CountdownOptions, std::string> cases[] = {
      {90125, {}, "25:02:05"},
      {90125, {.format = TimeFormat::toMinutes}, "1d 1h 2m "},
      {59, {.format = TimeFormat::toMinutes}, "59s"},
      {125, {.format = TimeFormat::toSeconds}, "2m 5s"},
      {7, {.format = TimeFormat::number, .textKey = "@MyLevel"}, "Lv.7"},
      {-3, {}, "00:00:00"},
      {0, {.textKey = "@MyLevel", .endKey = "@TimeEnd"}, "Ended"},
  };
  BarePage& page = openPage();
  for (const auto& [seconds, look, expected] : cases) {
    // Every round starts on the same label without a wait, so start() must replace the running
    // timer and write at once.
    countdown(page, "mTitle").start(seconds, look);
    EXPECT_EQ(textOf("mTitle"), expected);
  }
}

// The starting value is not a tick: 3 gives 2, 1 and 0. Waiting 5 seconds leaves room for a
// surplus tick or a second end to show up.
TEST_F(CountdownTest, TicksOnceASecondAndEndsOnce) {
  BarePage& page = openPage();
  std::vector<int64_t> ticks;
  int ends = 0;
  countdown(page, "mTitle")
      .start(3, {.onTick = [&](int64_t left) { ticks.push_back(left); }, .onEnd = [&] { ++ends; }});
  wait(5);
  EXPECT_THAT(ticks, ElementsAre(2, 1, 0));
  EXPECT_EQ(ends, 1);

  // A reply that still says "no time left" must not set off the next request.
  countdown(page, "mTitle").start(0, {.onEnd = [&] { ++ends; }});
  wait(1);
  EXPECT_EQ(ends, 1);
}

// The new timer starts on the same label from within the old one's end, so the ending must not
// clear it away afterwards. After 2.5 seconds the first has used 1, and the second has ticked
// once, from 60 to 59.
TEST_F(CountdownTest, ItsEndMayStartTheNext) {
  BarePage& page = openPage();
  countdown(page, "mTitle").start(1, {.onEnd = [&] { countdown(page, "mTitle").start(60); }});
  wait(2.5);
  EXPECT_EQ(textOf("mTitle"), "00:00:59");
}

// With shownSeconds at 3 the label already stands for that time, so "kept" stays until 2 is left.
// keepsLastTime then holds "00:00:01" at the end, and zero is not reported as a tick, unlike in a
// plain countdown.
TEST_F(CountdownTest, ALabelThatStandsForATimeIsWrittenOnlyAsTheTimeFallsBelowIt) {
  BarePage& page = openPage();
  std::vector<int64_t> ticks;
  int ends = 0;
  page.setText("mTitle", "kept");
  countdown(page, "mTitle")
      .start(3, {.onTick = [&](int64_t left) { ticks.push_back(left); },
                 .onEnd = [&] { ++ends; },
                 .shownSeconds = 3,
                 .keepsLastTime = true});
  EXPECT_EQ(textOf("mTitle"), "kept");
  wait(0.5);
  EXPECT_EQ(textOf("mTitle"), "kept");
  wait(1);
  EXPECT_EQ(textOf("mTitle"), "00:00:02");
  wait(2);
  EXPECT_EQ(textOf("mTitle"), "00:00:01") << "the end keeps the last time";
  EXPECT_THAT(ticks, ElementsAre(2, 1));
  EXPECT_EQ(ends, 1);

  // A timer above the time shown writes nothing until it falls below it.
  countdown(page, "mTitle").start(5, {.shownSeconds = 2});
  // After 3.5 seconds of 5, 2 are left. That equals the time shown and is not below it, so the
  // label keeps its old text.
  wait(3.5);
  EXPECT_EQ(textOf("mTitle"), "00:00:01");
}

// startOnce(0) does not take the place, so the 30 after it runs; the next startOnce(30) is
// ignored, and the label reads 20 after 10.5 seconds instead of 30 again.
TEST_F(CountdownTest, StartOnceHoldsUntilExitWhileAHostTimerOutlivesIt) {
  BarePage& page = openPage();
  host().timers().createTimeCalcultor("boss", 100);
  countdown(page, "mTitle").startOnce(0);
  countdown(page, "mTitle").startOnce(30, {.onEnd = [] { ADD_FAILURE() << "ran after exit"; }});
  wait(10.5);
  countdown(page, "mTitle").startOnce(30);
  EXPECT_EQ(textOf("mTitle"), "00:00:20");

  page.close();
  // Long enough for the closed page's countdown to have run out, which would trip its onEnd.
  wait(30);
  openPage();
  EXPECT_FALSE(countdown(page, "mTitle").isRunning());
  // The host timer kept running while the page was closed: a little over 41 of its 100 seconds are
  // gone, which leaves 59.
  countdown(page, "mTitle").follow("boss");
  wait(1);
  EXPECT_EQ(textOf("mTitle"), "00:00:59");
}

TEST_F(BasePageTest, CountsAStoresSecondsDownAndLeavesNoTimer) {
  BarePage& page = openPage();
  std::optional<int64_t> left;
  // Lets time pass, calls onTimer() as a page would on an update, and returns the label. left is
  // captured by reference, so onTimer() writes the remaining seconds back into it.
  const auto after = [&](double seconds) {
    wait(seconds);
    page.onTimer("stage", left, "mTitle");
    return textOf("mTitle");
  };

  EXPECT_EQ(after(0), "");
  EXPECT_FALSE(host().timers().hasKey("stage"));
  left = 75;
  EXPECT_EQ(after(0), "1m ");
  EXPECT_EQ(after(20.5), "55s");
  // The count is kept in the caller's value, not only in the timer. Closing the page removes the
  // timer, and the reopened page goes on from 55 without counting the time between.
  EXPECT_EQ(left, 55);

  page.close();
  wait();
  EXPECT_FALSE(host().timers().hasKey("stage"));
  openPage();
  EXPECT_EQ(after(0), "55s");
  EXPECT_EQ(after(56), "Closed");
  EXPECT_EQ(left, 0);
  // A value of zero keeps the closing text and must not start a new timer.
  EXPECT_EQ(after(1), "Closed");
  EXPECT_FALSE(host().timers().hasKey("stage"));
}

// The two redraws are the one the store asks for on its packet and the one sent to the page by
// name. The opcode the page did not list and the refresh for "AnotherPage" add none, and after
// onClose the store hears nothing more.
TEST_F(BasePageTest, HandsItsRepliesToTheStoreAndRedrawsOnItsOwnRefresh) {
  struct Store : BaseDataHelper {
    void onReceivePacket(const Packet& packet, BasePage& page) override {
      heard.push_back(packet.opcode);
      page.refreshPage();
    }
    std::vector<int> heard;
  } store;

  // The vector is spelled out because openPage() deduces its argument types, which a bare braced
  // list does not allow.
  BarePage& page = openPage(&store, std::vector<int>{ZQ_pb::ALLIANCE_BATTLE_INSPIRE_S});
  push(ZQ_pb::ALLIANCE_BATTLE_INSPIRE_S);
  push(ZQ_pb::ALLIANCE_BATTLE_FIGHT_BET_S);
  PageManager::refreshPage(game(), BarePage::kName);
  PageManager::refreshPage(game(), "AnotherPage");
  wait();
  EXPECT_EQ(page.redraws, 2);

  tap("onClose");
  push(ZQ_pb::ALLIANCE_BATTLE_INSPIRE_S);
  EXPECT_THAT(store.heard, ElementsAre(ZQ_pb::ALLIANCE_BATTLE_INSPIRE_S.number));
}

}  // namespace
