// A seeded random walk of taps, drags, typing, waits and re-logins. One that goes wrong prints its script.
#include <fmt/core.h>

#include <fstream>

#include "host/services/Random.h"
#include "host/services/libOS.h"
#include "robustness/Explorer.h"
#include "robustness/Isolated.h"

namespace {

constexpr int kSteps = 500;
// pick() is even over the entries, so the main page's three out of eight give it 3/8 of the tab
// presses.
constexpr std::string_view kTabs[] = {"onMainPageBtn",   "onMainPageBtn",      "onMainPageBtn",
                                      "onBattlePageBtn", "onEquipmentPageBtn", "onMercenaryPageBtn",
                                      "onSkillPageBtn",  "onBackpackPageBtn"};
constexpr std::string_view kTyped[] = {"", "12", "-3", "Rowan", "<b>#v1#&%s", "99999999999999999999", "Zoë 龍 😀"};

class RandomWalkTest : public Explorer {
 protected:
  std::string walk(std::ostream& script) {
    for (int step = 0; step < kSteps; ++step) {
      const std::string command = nextCommand();
      // Written and flushed before it is played, so a command that brings the client down is
      // already the last line of the script.
      script << command << std::endl;
      try {
        play(command);
      } catch (const ScriptError&) {
        // A tab while touches are blocked, say: the player would have pressed in vain.
      }
      if (const Strings reported = errors(); !reported.empty()) return reported.front();
    }
    return "";
  }

 private:
  template <class Choices>
  auto pick(const Choices& choices) {
    return choices[random_.between(0, static_cast<int>(std::size(choices)) - 1)];
  }

  std::string point() {
    // x is drawn in a statement of its own, since C++ leaves the order of a call's arguments open
    // and a seed has to give the same points everywhere.
    const int x = random_.between(0, 640);
    return fmt::format("{} {}", x, random_.between(0, 960));
  }

  std::string nextCommand() {
    if (host().os().inputBox()) return fmt::format("type {}", pick(kTyped));
    // Of 200 rolls, 2 log in again, 10 wait, 10 go back, 12 drag, 10 press a tab and the other 156
    // press a button, or a tab if there is none to press.
    const int roll = random_.between(0, 199);
    if (roll < 2) return roll == 0 ? "relogin same" : "relogin other";
    if (roll < 12) return fmt::format("wait {}", pick(std::array{0.1, 0.4, 1.5}));
    if (roll < 22) return "back";
    // The start is drawn whether or not a drag follows, so moving this line would change the walk
    // that a seed gives.
    if (const std::string from = point(); roll < 34) return fmt::format("drag {} {}", from, point());
    const auto pressable = buttons();
    return roll < 44 || pressable.empty() ? fmt::format("tap {}", pick(kTabs)) : pick(pressable).command();
  }

  // $RPG_SEED tries other walks.
  Random random_{GetParam() +
                 kSlices * std::strtoull(std::getenv("RPG_SEED") ? std::getenv("RPG_SEED") : "0", nullptr, 10)};
};

TEST_P(RandomWalkTest, RunsClean) {
  const std::string path = fmt::format("{}random-walk-{}", testing::TempDir(), getpid());
  const std::string complaint = isolated([&] {
    std::ofstream script(path);
    return walk(script);
  });
  EXPECT_EQ(complaint, "") << "Play it with --keep-going:\n" << std::ifstream(path).rdbuf();
  std::filesystem::remove(path);
}

INSTANTIATE_SLICES(RandomWalkTest);

}  // namespace
