/*
 * Tracks which activities are open, which run of each the player has seen and how many rewards
 * wait there, and works out the main screen's dot from these. setOpenList replaces the whole set;
 * after it, packet handlers and pages fill in or lower the counts through setRewardCount and
 * decreaseReward. setRewardCount alone leaves the dot as it was, so a caller that wants it to
 * follow must also call checkReward. Seen runs are written to device storage, so that an opened
 * activity isn't new again after a restart.
 */
#include "activity/ActivityInfo.h"

#include <algorithm>

#include "activity/ActivityConfig.h"
#include "activity/ActivityHandlers.h"
#include "activity/ActivityRecords.h"
#include "config/GameConfig.h"
#include "host/Log.h"
#include "host/services/UserDefault.h"
#include "item/ItemManager.h"
#include "mainscene/NoticePointState.h"
#include "player/GlobalData.h"
#include "player/UserInfo.h"
#include "protobuf/Const_pb.h"
#include "runtime/PageManager.h"

namespace {

// Becomes diamondRatio while QUICK_COST_RATIO is in the server's list; a list without it clears
// the ratio again.
constexpr double kFastFightDiscount = 0.5;

// These two are only counted once their own page has asked, so they mark their cell and nothing more.
bool holdsBannerDot(int activityId) {
  return activityId != Const_pb::WEEK_CARD && activityId != Const_pb::ACCUMULATIVE_LOGIN;
}

}  // namespace

// isOpen has to be tested first, since at() throws for an id that isn't in the map.
bool ActivityInfo::isNew(int activityId) const { return isOpen(activityId) && activities_.at(activityId).isNew; }

int ActivityInfo::rewardCount(int activityId) const {
  const auto found = rewardCount_.find(activityId);
  return found == rewardCount_.end() ? 0 : found->second;
}

int ActivityInfo::newCount() const {
  return static_cast<int>(std::ranges::count_if(activities_, [](const auto& open) { return open.second.isNew; }));
}

// With a count of 1 for FORTUNE and 2 for WEEK_CARD the total is 1, because holdsBannerDot leaves
// the week card out.
int ActivityInfo::totalReward() const {
  int total = 0;
  for (const auto& [id, count] : rewardCount_) {
    if (holdsBannerDot(id)) total += count;
  }
  return total;
}

// If both rebates are open, the later one in cell order wins. With neither open it falls back to
// RECHARGE_REBATE.
int ActivityInfo::rebateId() const {
  int rebate = Const_pb::RECHARGE_REBATE;
  for (const int id : ids_) {
    if (id == Const_pb::RECHARGE_REBATE || id == Const_pb::RECHARGE_REBATE2) rebate = id;
  }
  return rebate;
}

// The player's data is synced first because track reads storage under a key made from the server
// and player ids. The new set is built aside, as track and leaveEndedPages still need the old one.
void ActivityInfo::setOpenList(std::span<const Listed> list) {
  game_.use<UserInfo>().syncPlayerInfo();
  Activities open;
  for (const Listed& listed : list) {
    // arrangeCells dereferences the catalogue entry of every open id, so an id without one must
    // not get in. If the server lists an id twice, the last entry holds.
    if (listed.activityId != closeId && ActivityConfig::find(listed.activityId))
      open[listed.activityId] = track(listed);
  }
  // This one is a discount without a cell of its own, so it is taken out of the set before the
  // cells are arranged.
  const bool isDiscounted = open.erase(Const_pb::QUICK_COST_RATIO) > 0;
  game_.use<GlobalData>().diamondRatio = isDiscounted ? std::optional(kFastFightDiscount) : std::nullopt;

  // Must come before the move: it finds an ended activity by comparing the old `activities_` with
  // the new set.
  leaveEndedPages(open);
  activities_ = std::move(open);
  rewardCount_.clear();
  arrangeCells();
  if (newCount() > 0) showNotice(true);
  PageManager::refreshPage(game_, kActivityListPage);
}

// An activity that was already open keeps the run held in memory, and storage is read only for one
// that wasn't. Stages below 1 count as 1. With run 2 seen, stage 3 is new and stage 2 is not.
ActivityInfo::Activity ActivityInfo::track(const Listed& listed) const {
  const int id = listed.activityId;
  const int64_t seen =
      isOpen(id) ? activities_.at(id).version : game_.host().storage().getIntegerForKey(versionKey(id));
  const int64_t stage = std::max(listed.stageId, 1);
  return {.version = seen, .newVersion = stage, .isNew = seen < stage};
}

// A page that several activities share closes only with the one that it serves.
void ActivityInfo::leaveEndedPages(const Activities& stillOpen) {
  const std::string_view shown = PageManager::getCurShowPageName(game_);
  if (shown.empty()) return;
  const std::optional<int> served = ActivityConfig::servedBy(shown, game_.use<GlobalData>().nowActivityId);
  // The last test keeps the player on a page whose activity wasn't open before this list either,
  // since then nothing has ended.
  if (!served || stillOpen.contains(*served) || !activities_.contains(*served)) return;
  MessageBoxPage::Msg_Box_Lan(game_, "@CurrentActivityIsClosed");
  PageManager::changePage(game_, kActivityListPage);
}

// The map yields ascending ids and the sort is stable, so activities with equal `order` stay
// sorted by id. Fillers are added after the sort and therefore come last.
void ActivityInfo::arrangeCells() {
  ids_.clear();
  for (const auto& [id, activity] : activities_) ids_.push_back(id);
  std::ranges::stable_sort(ids_, {}, [](int id) { return ActivityConfig::find(id)->order; });
  if (std::ssize(ids_) < GameConfig::Count::MinActivity) ids_.resize(GameConfig::Count::MinActivity, closeId);
}

// Server and player are part of the key, so accounts that share a device keep separate runs. A
// change to this format would leave the stored runs unfound.
std::string ActivityInfo::versionKey(int activityId) const {
  const UserInfo& user = game_.use<UserInfo>();
  return fmt::format("Activity_{}_{}_{}", user.serverId(), user.playerId(), activityId);
}

// An activity that is closed or already seen ends here, with no write to storage and no refresh.
void ActivityInfo::saveVersion(int activityId) {
  if (!isNew(activityId)) return;
  Activity& activity = activities_.at(activityId);
  game_.host().storage().setIntegerForKey(versionKey(activityId), activity.newVersion);
  activity.version = activity.newVersion;
  markSeen(activityId);
  PageManager::refreshPage(game_, kActivityListPage);
}

// `version` stays behind `newVersion`, which is why the next list makes the activity new again.
void ActivityInfo::markSeen(int activityId) {
  if (isOpen(activityId)) activities_.at(activityId).isNew = false;
}

// Clamping here lets callers subtract freely: decreaseReward on a count of 0 leaves 0.
void ActivityInfo::setRewardCount(int activityId, int count) { rewardCount_[activityId] = std::max(count, 0); }

void ActivityInfo::decreaseReward(int activityId) {
  setRewardCount(activityId, rewardCount(activityId) - 1);
  checkReward();
}

void ActivityInfo::checkReward() { showNotice(newCount() > 0 || totalReward() > 0); }

void ActivityInfo::showNotice(bool visible) {
  auto& dots = game_.use<NoticePointState>();
  // `isChange` is raised only when the dot really switches.
  if (dots.ACTIVITY_POINT == visible) return;
  dots.ACTIVITY_POINT = visible;
  dots.isChange = true;
}

void ActivityInfo::setWordExchangeTimes(std::vector<int64_t> timesLeft) {
  wordExchangeTimes_ = std::move(timesLeft);
  checkWordExchange();
}

void ActivityInfo::checkAfterItemSync(int itemId, int64_t itemCount) {
  if (ItemManager::getTypeById(game_, itemId) == Const_pb::WORDS_EXCHANGE_NORMAL) checkWordExchange(itemCount);
}

// A positive `itemCount` is enough for a count of 1. Otherwise the recipes decide, and these say
// no until the first reply has brought the times left.
void ActivityInfo::checkWordExchange(int64_t itemCount) {
  if (!isOpen(Const_pb::WORDS_EXCHANGE)) return;
  setRewardCount(Const_pb::WORDS_EXCHANGE, itemCount > 0 || canExchangeWord() ? 1 : 0);
  checkReward();
}

// A recipe beyond the end of the server's list is judged with 0 times left, so a short reply is
// never read out of range.
bool ActivityInfo::canExchangeWord() const {
  if (!wordExchangeTimes_) return false;
  const std::vector<int64_t>& timesLeft = *wordExchangeTimes_;
  for (size_t index = 0; index < ActivityConfig::wordRecipes.size(); ++index) {
    if (ActivityConfig::wordRecipes[index].canBeMade(game_, index < timesLeft.size() ? timesLeft[index] : 0))
      return true;
  }
  return false;
}

void ActivityInfo::validateAndRegister() {
  logInfo("ActivityInfo:validateAndRegister()");
  game_.use<ActivityHandlers>().validateAndRegister();
}

// The times left must go too, or canExchangeWord would judge the next player by the last one's.
void ActivityInfo::reset() {
  ids_.clear();
  activities_.clear();
  rewardCount_.clear();
  wordExchangeTimes_.reset();
  game_.use<ActivityRecords>().reset();
}
