// The catalogue of activities: how each one opens, where it sorts, and what it pays.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "config/Reward.h"

class Game;

enum class OpenWay {
  change,
  push,
  // No page: an action of `ActivityFunction`.
  click,
  none,
};

// One step of a ladder. Its id, which claims name, is its place from 1.
struct ActivityTier {
  // Diamonds recharged or spent, or days.
  int threshold = 0;
  int rewardId = 0;
};

struct ActivityEntry {
  static constexpr int kLast = 99999;

  int id = 0;
  OpenWay openWay = OpenWay::none;
  const char* image = "";
  const char* page = "";
  int order = kLast;
  // Of the activities that are a ladder.
  std::span<const ActivityTier> items;
};

namespace ActivityConfig {

// Null for an activity that this client doesn't know.
const ActivityEntry* find(int activityId);
// Empty for any activity that is not a ladder.
std::span<const ActivityTier> tiers(int activityId);
// The activity that a page serves, when the list last opened `opened`: that one if its entry names the page, else
// the lowest id whose entry does. Nothing for a page of no activity.
std::optional<int> servedBy(std::string_view page, std::optional<int> opened);

struct WordRecipe {
  int consumeId = 0;
  int rewardId = 0;
  // How often it may be made; without limit when negative.
  int times = 0;

  // Whether it is still allowed, and the bag holds its words.
  bool canBeMade(Game& game, int64_t timesLeft) const;
};

// The last one takes any one word.
inline constexpr std::array<WordRecipe, 4> wordRecipes{{{2, 7001, 10}, {3, 7002, 5}, {4, 7003, 1}, {1, 7004, -1}}};

// Reward ids.
struct WeekCard {
  int BuyRewardItem = 0;
  std::array<int, 7> DailyRewardItem{};
};

inline constexpr std::array<WeekCard, 2> weekCards{{
    {24100, {24101, 24102, 24101, 24102, 24101, 24102, 24103}},
    {24200, {24201, 24202, 24201, 24202, 24201, 24202, 24203}},
}};

namespace Snowfield {
// The reward id of each stage.
inline constexpr std::array reward{35001, 35002, 35003, 35004};
// The items to collect, and what they are traded for.
inline constexpr std::array exchangeId{63011, 63012, 63013, 62001};
inline constexpr int exchangeRewardId = 35100;
}  // namespace Snowfield

// The reward ids that each festival chest can hold, at most ten. The first serves as its preview.
inline constexpr std::array kLuxuryChestRewards{10101, 10102, 10103, 10104, 10105, 10106, 10107, 10108, 10109, 10110};
inline constexpr std::array kCelebrateChestRewards{10201, 10202, 10203, 10204, 10205, 10206, 10207};
inline constexpr std::array<std::span<const int>, 2> holidayChests{kLuxuryChestRewards, kCelebrateChestRewards};

namespace Expedition {

struct Stage {
  int rewardId = 0;
  // What a player must give within the stage to earn its reward.
  int threshold = 0;
  const char* picture = "";
};

// From the best rank to the worst, both included.
struct RankTier {
  int rankT = 0;
  int rankB = 0;
  int rewardId = 0;
};

struct Supply {
  int itemType = 0;
  int item = 0;
  // The contribution that one is worth.
  int reward = 0;
};

inline constexpr std::array<Stage, 7> stageInfo{{
    {25001, 100, "banner/expedition_meadow.png"},
    {25002, 150, "banner/expedition_forest.png"},
    {25003, 200, "banner/expedition_swamp.png"},
    {25004, 250, "banner/expedition_desert.png"},
    {25005, 300, "banner/expedition_snow.png"},
    {25006, 400, "banner/expedition_cave.png"},
    {25007, 500, "banner/expedition_volcano.png"},
}};

// The pictures of a stage's three states. The slot takes its number.
namespace tabPicConfig {
inline constexpr const char* notOpen = "UI/Expedition/#v1#_lock.png";
inline constexpr const char* complete = "UI/Expedition/#v1#_green_tick.png";
inline constexpr const char* open = "UI/Expedition/#v1#_battle.png";
}  // namespace tabPicConfig

// The single ranks come first, one for each medal.
inline constexpr std::array<RankTier, 5> rankReward{
    {{1, 1, 25101}, {2, 2, 25102}, {3, 3, 25103}, {4, 10, 25104}, {11, 50, 25105}}};

// A donation names its place here, from 1.
inline constexpr std::array<Supply, 3> donationItem{
    {{Reward::kTool, 95001, 1}, {Reward::kTool, 95002, 5}, {Reward::kTool, 95003, 20}}};

}  // namespace Expedition

}  // namespace ActivityConfig

namespace CumulativeLoginConfig {
// The reward id of each day.
inline constexpr std::array DailyRewardItem{27001, 27002, 27003, 27004, 27005, 27006, 27007};
inline constexpr const char* HELP = "HelpCumulativeLogin";
}  // namespace CumulativeLoginConfig
