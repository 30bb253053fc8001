// The catalogue of activities: how each one opens, where it sorts, and what it pays.
#pragma once

#include <array>
#include <span>

enum class OpenWay {
  change,
  push,
  /// No page: an action of `ActivityFunction`.
  click,
  none,
};

/// One step of a ladder. Its id, which claims name, is its place from 1.
struct ActivityTier {
  /// Diamonds recharged or spent, or days.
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
  /// Of the activities that are a ladder.
  std::span<const ActivityTier> items;
};

namespace ActivityConfig {

/// Null for an activity that this client doesn't know.
const ActivityEntry* find(int activityId);
/// Empty for any activity that is not a ladder.
std::span<const ActivityTier> tiers(int activityId);

struct WordRecipe {
  int consumeId = 0;
  int rewardId = 0;
  /// How often it may be made; without limit when negative.
  int times = 0;
};

/// The last one takes any one word.
inline constexpr std::array<WordRecipe, 4> wordRecipes{{{2, 7001, 10}, {3, 7002, 5}, {4, 7003, 1}, {1, 7004, -1}}};

/// Reward ids.
struct WeekCard {
  int BuyRewardItem = 0;
  std::array<int, 7> DailyRewardItem{};
};

inline constexpr std::array<WeekCard, 2> weekCards{{
    {24100, {24101, 24102, 24101, 24102, 24101, 24102, 24103}},
    {24200, {24201, 24202, 24201, 24202, 24201, 24202, 24203}},
}};

namespace Snowfield {
/// The reward id of each stage.
inline constexpr std::array reward{35001, 35002, 35003, 35004};
/// The items to collect, and what they are traded for.
inline constexpr std::array exchangeId{63011, 63012, 63013, 62001};
inline constexpr int exchangeRewardId = 35100;
}  // namespace Snowfield

}  // namespace ActivityConfig

namespace CumulativeLoginConfig {
/// The reward id of each day.
inline constexpr std::array DailyRewardItem{27001, 27002, 27003, 27004, 27005, 27006, 27007};
inline constexpr const char* HELP = "HelpCumulativeLogin";
}  // namespace CumulativeLoginConfig
