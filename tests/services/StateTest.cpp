// The services that remember something: timers, storage, chance, the call log and the input box.
#include <gmock/gmock.h>

#include <set>

#include "host/Diagnostics.h"
#include "host/services/CallLog.h"
#include "host/services/Clock.h"
#include "host/services/ContentFolder.h"
#include "host/services/Random.h"
#include "host/services/TimeCalculator.h"
#include "host/services/UserDefault.h"
#include "host/services/VaribleManager.h"
#include "host/services/libOS.h"
#include "services/TempFolder.h"

namespace {

using namespace testing;

// Checks services whose answers depend on what happened before: timers driven by a clock, stored
// values, seeded chance, a bounded log and an input box. Each test builds its service afresh,
// takes it through a few steps and looks at the state after each. The storage tests open the same
// file a second time to see what really reached the disk.
TEST(Timers, RunOnFramesRestartAndKeepTheirKey) {
  Clock clock;
  TimeCalculator timers(clock);
  timers.createTimeCalcultor("cd", 2);
  // 119 frames come to about 1.98 seconds, and the rest is rounded up to 1. The jump in server
  // time that follows must not shorten the timer.
  for (int frame = 0; frame < 119; ++frame) clock.advance(1.0 / 60);
  clock.setServerTime(Clock::kStartTime + 1000);
  EXPECT_EQ(timers.getTimeLeft("cd"), 1);

  clock.advance(1.0 / 60);
  EXPECT_EQ(timers.getTimeLeft("cd"), 0);
  // A timer that has run out still has its key, until it is removed.
  EXPECT_TRUE(timers.hasKey("cd"));

  timers.createTimeCalcultor("cd", 5);
  EXPECT_EQ(timers.getTimeLeft("cd"), 5);
  timers.removeTimeCalcultor("cd");
  EXPECT_FALSE(timers.hasKey("cd"));
}

TEST(Storage, OutlastsTheRun) {
  const TempFolder folder;
  const std::string file = folder.path() + "/new/storage.txt";
  // The blank, the quotes, the line break and the backslash must all survive being written to a
  // text file.
  const std::string oddKey = "a \"b\"\n\\";
  UserDefault first(file);
  first.setBoolForKey("seen", true);
  first.setIntegerForKey(oddKey, -5'000'000'000);

  // The first storage is still alive here, so each value has to be written when it is set and not
  // when the storage is destroyed.
  const UserDefault second(file);
  EXPECT_TRUE(second.getBoolForKey("seen"));
  EXPECT_EQ(second.getIntegerForKey(oddKey), -5'000'000'000);
  // Nothing else may be left beside the file after saving.
  EXPECT_THAT(ContentFolder(folder.path()).list("new", ""), ElementsAre("new/storage.txt"));
}

TEST(Storage, SetsADamagedFileAside) {
  for (const char* damaged :
       {"", "junk", "rpg-client storage 1\n\"a\" 1\n\"b\" 12", "rpg-client storage 1\n\"a\" 1\nx"}) {
    const TempFolder folder;
    folder.write("s", damaged);
    UserDefault storage(folder.path() + "/s");
    // The good line for "a" is not used either: a file damaged in one place is set aside whole.
    // The third text lacks its last line break, so its 12 might be the start of a longer number.
    EXPECT_EQ(storage.getIntegerForKey("a"), 0) << damaged;
    storage.setIntegerForKey("c", 3);

    EXPECT_EQ(ContentFolder(folder.path()).read("s.damaged"), damaged);
    EXPECT_EQ(UserDefault(folder.path() + "/s").getIntegerForKey("c"), 3);
  }
}

TEST(Random, CoversItsRangeAndRepeatsWithItsSeed) {
  // The seed is fixed, so the hundred draws are the same on each run and the test can't fail by
  // chance.
  Random random(7), twin(7);
  std::set<int> seen;
  for (int draw = 0; draw < 100; ++draw) {
    const int number = random.between(-1, 2);
    EXPECT_EQ(twin.between(-1, 2), number);
    seen.insert(number);
  }
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
  // A range that is the wrong way round gives its first number.
  EXPECT_EQ(random.between(1, 0), 1);
}

TEST(CallLog, KeepsOnlyTheLatest) {
  CallLog calls;
  // This records one call more than the log holds, so "0" is dropped.
  for (size_t call = 0; call <= CallLog::kCapacity; ++call) calls.record(std::to_string(call));
  const auto taken = calls.take();
  ASSERT_EQ(taken.size(), CallLog::kCapacity);
  EXPECT_EQ(taken.front().name, "1");
  EXPECT_THAT(calls.take(), IsEmpty());
}

TEST(InputBox, AnAnswerMayOpenTheNextBox) {
  const TempFolder folder;
  Diagnostics diagnostics;
  const VaribleManager settings(ContentFolder(folder.path()), diagnostics);
  CallLog calls;
  libOS os(settings, calls);
  // The next box opens while the answer to the last is still being handled, so the old box must be
  // closed before this is called, not after, or the new one would be lost.
  os.onInput = [&](const std::string& text) { os.showInputbox(false, text + "?"); };

  EXPECT_FALSE(os.submitInput("unasked"));
  os.showInputbox(false, "name");
  EXPECT_TRUE(os.submitInput(os.inputBox()->text));
  ASSERT_TRUE(os.inputBox());
  EXPECT_EQ(os.inputBox()->text, "name?");
}

}  // namespace
