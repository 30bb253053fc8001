/*
 * Holds the catalogue of activities as constant tables and answers lookups in it. An id leads to
 * its entry, and the entry to its page, icon, sort order and, for a ladder, its tiers. The way
 * back from a page name to an id is ambiguous, since a page may serve several activities, so it
 * also takes the one last opened. The tables live as long as the program, so the pointers and
 * spans handed out stay valid and own nothing.
 */
#include "activity/ActivityConfig.h"

#include <algorithm>

#include "player/ConsumeChecks.h"
#include "protobuf/Const_pb.h"

namespace {

using namespace Const_pb;
using enum OpenWay;

// Thresholds rise from left to right, and the place counts as the tier's id: 5000 is the third, so
// it is claimed as 3 and pays reward 60003. Inserting a tier in the middle renumbers those after
// it.
constexpr ActivityTier kConsumed[] = {{600, 60001}, {2000, 60002}, {5000, 60003}, {10000, 60004}, {20000, 60005}};
constexpr ActivityTier kRecharged[] = {{100, 27}, {500, 28}, {1000, 29}};
// The same thresholds as kRecharged but other rewards, so a change to one table doesn't reach the
// other.
constexpr ActivityTier kRechargedAtOnce[] = {{100, 33}, {500, 34}, {1000, 35}};
constexpr ActivityTier kDaysInARow[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5},
                                        {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}};

// clang-format off
constexpr ActivityEntry kCatalogue[] = {
    {ACCUMULATIVE_CONSUME,  change, "UI/Activities/u_icoqyRechargeConsumption.png",   "AccumulativeConsume", 23, kConsumed},
    {RECHARGE_REBATE2,      change, "UI/Activities/u_icoqyRechargeReturnDiamond.png", "RechargeRebatePage", 24},
    {ACCUMULATIVE_RECHARGE, change, "UI/Activities/u_icoqyDailyRecharge.png",         "AccumulativeRecharge", 31, kRecharged},
    {CONTINUE_RECHARGE,     change, "UI/Activities/u_icoqyRechargeRebate.png",        "ContinueRecharge", 32, kDaysInARow},
    {SINGLE_RECHARGE,       change, "UI/Activities/u_icoqySinglePenRecharge.png",     "DailyOnceRecharge", 33, kRechargedAtOnce},
    {RECHARGE_REBATE,       change, "UI/Activities/u_icoqyRechargeReturnDiamond.png", "RechargeRebatePage", 33},
    {REGISTER_CYCLE,        change, "UI/Activities/u_icoqyNoviceActivities.png",      "DailyLogin", 41},
    {ACCUMULATIVE_LOGIN,    change, "UI/Activities/green_calendar.png", "CumulativeLoginPage", 42},
    {WEEK_CARD,             change, "UI/Activities/gold_card.png",      "WeeklyCardPage", 43},
    {DOUBLE_RECHARGE,       push,   "UI/Activities/purple_diamond.png", "LargeRechargeRebate", 44},
    {VIP_WELFARE,           change, "UI/Activities/crown.png",          "VipWelfarePage", 45},
    {FORTUNE,               push,   "UI/Activities/red_gift.png",       "MammonGiftPage", 46},
    {GOLD_CLUB,             push,   "UI/Activities/gold_bag.png",       "WealthClubPage", 47},
    {CRAZY_ROULETTE,        push,   "UI/Activities/dice.png",           "RoulettePage", 48},
    {SNOWFIELD_TREASURE,    push,   "UI/Activities/snow.png",           "SnowTreasurePage", 49},
    {WECHAT,                click,  "UI/Activities/green_chat.png",     "", 50},
    {WORDS_EXCHANGE,        change, "UI/Activities/scroll.png",         "ExchangeActivity", 51},
    {BETA_TEST_WORDS,       change, "UI/Activities/blue_book.png",      "ExchangeBetaWord", 52},
    {TIME_LIMIT_PURCHASE,   change, "UI/Activities/clock.png",          "TimeLimitPurchasingPage", 53},
    {GEM_COMPOUND,          push,   "UI/Activities/red_gem.png",        "GemCompoundPage", 54},
    {COMMENDATION_TRIBE,    push,   "UI/Activities/medal.png",          "TribeAwardsPage", 55},
    {FIND_TREASURE,         push,   "UI/Activities/search.png",         "FindTreasurePage", 56},
    {LUCK_BOX,              change, "UI/Activities/green_chest.png",    "LuckyBoxPage", 57},
    {HOLIDAY_TREASURE,      change, "UI/Activities/purple_chest.png",   "HolidayTreasure", 58},
    {TREASURE_RAIDER,       push,   "UI/Activities/key.png",            "TreasureRaiderPage", 59},
    {EXPEDITION_ARMORY,     change, "UI/Activities/map.png",            "ExpeditionMaterialCollectionPage", 60},
    {GRAB_RED_ENVELOPE,     push,   "UI/Activities/red_envelope.png",   "TogetherCompetingRedPage", 61},
    {RANK_GIFT,             change, "UI/Activities/trophy.png",         "RankGiftPage", 62},
    // Only a discount on fast fights: it never gets a cell.
    {QUICK_COST_RATIO,      none},
    // The cell that fills a short list.
    {ActivityEntry::kLast,  none,   "UI/Activities/u_icoqyNotOpend.png"},
};
// clang-format on

}  // namespace

// A result that isn't null doesn't promise a page: the filler under kLast and the entry that is
// only a discount are found as well.
const ActivityEntry* ActivityConfig::find(int activityId) {
  const auto* found = std::ranges::find(kCatalogue, activityId, &ActivityEntry::id);
  return found == std::end(kCatalogue) ? nullptr : found;
}

std::span<const ActivityTier> ActivityConfig::tiers(int activityId) {
  const ActivityEntry* entry = find(activityId);
  return entry ? entry->items : std::span<const ActivityTier>();
}

std::optional<int> ActivityConfig::servedBy(std::string_view page, std::optional<int> opened) {
  const auto names = [page](int activityId) {
    const ActivityEntry* entry = find(activityId);
    // The string_view makes this compare the text. Two const char* would compare addresses.
    return entry && entry->page == page;
  };
  // The opened activity counts only if its entry names this page. RechargeRebatePage serves both
  // RECHARGE_REBATE2 and RECHARGE_REBATE, and without this line the lower id would always win.
  if (opened && names(*opened)) return opened;
  std::optional<int> lowest;
  for (const ActivityEntry& entry : kCatalogue) {
    // The table is sorted by display order, not by id, so the first match may not be the lowest
    // and the loop has to run to the end.
    if (names(entry.id) && (!lowest || entry.id < *lowest)) lowest = entry.id;
  }
  return lowest;
}

bool ActivityConfig::WordRecipe::canBeMade(Game& game, int64_t timesLeft) const {
  // A negative limit, as in the recipe for 7004, ignores timesLeft altogether. With a limit of 10
  // and timesLeft at 0 the answer is false before the bag is looked at.
  return (times < 0 || timesLeft > 0) && ResManagerForScript::canConsume(game, consumeId);
}
