/*
 * Deals the tours and the page names out to slices and hands control to a caller's `visit` in each
 * state reached. A tour is replayed in this process, each command building on the state left by
 * the last, while each page is opened in a child process of its own. A visitor asks buttons() what
 * can be tapped at that moment and plays a Button's command() to tap it.
 */
#include "robustness/Explorer.h"

#include <fmt/core.h>

#include "host/frame/MainFrame.h"
#include "host/scene/Layout.h"
#include "host/scene/MenuItemImage.h"
#include "host/scene/Scene.h"
#include "host/script/LayoutInstances.h"
#include "robustness/Isolated.h"
#include "runtime/Common.h"

namespace {

constexpr float kLongFrame = 0.5f;

// With the variable unset, every name is wanted; otherwise a word matches anywhere in the name,
// and by case.
bool isWanted(const std::string& name) {
  const char* only = std::getenv("RPG_ONLY");
  return !only || std::ranges::any_of(common::split(only, ","),
                                      [&](const std::string& word) { return name.find(word) != std::string::npos; });
}

}  // namespace

// Most errors here are provoked, and the others come out as failures.
Explorer::Explorer() { setenv("SPDLOG_LEVEL", "off", /*replace=*/0); }

std::string Explorer::Button::command() const { return fmt::format("tap {} {} {}", event, layout, nth); }

// Neighbours stay together: a feature's tours share pages, and what a slice has tried once it doesn't try again.
std::vector<Tour> Explorer::tours() const {
  const std::vector<Tour> all = Tour::all();
  std::vector<Tour> share;
  for (size_t i = 0; i < all.size(); ++i) {
    // With 20 tours, slice 0 takes 0 to 2 and slice 1 takes 3 and 4: 2 * 8 / 20 is 0, 3 * 8 / 20
    // is 1 and 5 * 8 / 20 is 2.
    if (i * kSlices / all.size() == GetParam() && isWanted(all[i].name)) share.push_back(all[i]);
  }
  return share;
}

void Explorer::start(const Tour& tour) {
  restart();
  options = tour.options;
  driver();
}

void Explorer::followTours(const std::function<void()>& visit) {
  for (const Tour& tour : tours()) {
    start(tour);
    visit();
    for (const std::string& command : tour.commands) {
      SCOPED_TRACE(fmt::format("{}.tour, after \"{}\"", tour.name, command.substr(0, 80)));
      play(command);
      visit();
    }
  }
}

void Explorer::openEachPage(const std::function<void()>& visit) {
  const Strings names = driver().pageNames();
  for (size_t i = GetParam(); i < names.size(); i += kSlices) {
    if (!isWanted(names[i])) continue;
    SCOPED_TRACE(fmt::format("after \"open {}\"{}", names[i], options.noSample ? " with --no-sample" : ""));
    // The copy prints its own failures.
    const std::string complaint = isolated([&] {
      driver().open(names[i]);
      const int known = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
      visit();
      // The child ends by _exit, which doesn't flush stdio, and its test results end with it: new
      // failures have to become a complaint to reach the parent.
      std::fflush(stdout);
      const int now = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
      return now > known ? "see above" : "";
    });
    EXPECT_EQ(complaint, "");
  }
}

std::vector<Explorer::Button> Explorer::buttons() {
  const auto open = host().mainFrame().pages();
  if (open.empty() || host().scene().isTouchBlocked()) return {};
  std::vector<Button> found;
  std::map<std::string, int> counts;
  for (const LayoutInstance& instance : layoutInstances(open.back()->root())) {
    // Counted before the view is looked at, so that an instance without one keeps its number and
    // nth still fits the tap command.
    const int nth = ++counts[instance.layoutName];
    if (!instance.view) continue;
    forEachOwnNode(*instance.view, [&](Node& node) {
      const auto* button = dynamic_cast<MenuItemImage*>(&node);
      if (button && button->takesTaps()) found.push_back({button->event(), instance.layoutName, nth});
    });
  }
  return found;
}

void Explorer::idle(double seconds) {
  // Whole frames only: 0.7 seconds take two, as a full second does.
  for (double passed = 0; passed < seconds; passed += kLongFrame) host().step(kLongFrame);
}
