// What holds over all the tours: they reach every page, they run on a low-end device, and their player leaves no trace.
#include <fmt/format.h>

#include "host/net/ServerDateManager.h"
#include "protobuf/Player.pb.h"
#include "robustness/Explorer.h"

namespace {

class ToursTest : public Explorer {
 protected:
  // Plays a tour and gives the pages that it opens other than by name.
  std::set<std::string> pagesReached(const Tour& tour) {
    start(tour);
    std::set<std::string> reached;
    for (const std::string& page : pages()) reached.insert(page);
    for (const std::string& command : tour.commands) {
      const Strings before = pages();
      play(command);
      for (const std::string& page : pages()) {
        const bool byName = command == "open " + page || command == "change " + page;
        if (!byName && std::ranges::count(before, page) == 0) reached.insert(page);
      }
    }
    return reached;
  }

  // The name and the larger figures of the player who is logged in.
  Strings marksOfThePlayer() {
    const auto& player = host().serverData().getUserBasicInfoForScript();
    const auto* hero = host().serverData().getUserRoleInfoForScript();
    if (!hero) return {};
    Strings marks{hero->name(), player.signature()};
    for (const int64_t figure :
         std::initializer_list<int64_t>{player.playerid(), player.coin(), player.gold(), hero->fight()}) {
      if (figure > 1000 && figure % 100 != 0) marks.push_back(std::to_string(figure));
    }
    std::erase(marks, "");
    return marks;
  }
};

TEST_P(ToursTest, AfterAnotherPlayerLogsInNoPageShowsTheFirst) {
  for (const Tour& tour : tours()) {
    if (tour.options.noSample || std::ranges::count(tour.commands, "relogin other") > 0) continue;
    const auto reached = pagesReached(tour);
    const Strings marks = marksOfThePlayer();
    // Silent afterwards, since the sample server's rankings name the first player whoever asks.
    play("server on\nrelogin other\nserver off");
    for (const std::string& page : reached) {
      driver().open(page);
      for (const std::string& mark : marks) EXPECT_THAT(shownText(), Not(HasSubstr(mark))) << tour.name << ": " << page;
      driver().change("BattlePage");
    }
    EXPECT_THAT(errors(), IsEmpty()) << tour.name;
  }
}

TEST_P(ToursTest, RunOnALowEndDeviceWithAShortWindowAndTheDirectStartUp) {
  for (Tour tour : tours()) {
    SCOPED_TRACE(tour.name);
    tour.options.settings.insert(
        {{"deviceModel", "iPhone3,1"}, {"OpenForIphone", "1"}, {"windowHeight", "852"}, {"OpenCoroutine", "0"}});
    EXPECT_NO_THROW(pagesReached(tour));
    restart();
  }
}

INSTANTIATE_SLICES(ToursTest);

using AllToursTest = ToursTest;

TEST_F(AllToursTest, ReachEveryPageThatAnythingOpens) {
  // No page opens these, so the tours open them by name. The host opens the last when a real link is lost.
  std::set<std::string> reached{"AddCountPage",          "ArenaRankPage",    "CommonHelpPage", "EliteMapPage",
                                "GoodsShowListPage",     "HelpPageSpecial",  "PromptPage",     "TaskSystemPage",
                                "TribeAwardsRewardPage", "ConnectFailedPage"};
  for (const Tour& tour : Tour::all()) reached.merge(pagesReached(tour));
  Strings missed = driver().pageNames();
  std::erase_if(missed, [&](const std::string& page) { return reached.contains(page); });
  EXPECT_EQ(fmt::format("{}", fmt::join(missed, " ")), "");
}

}  // namespace
