/*
 * Turns server packets into the reward counts that ActivityInfo keeps for the red dots. The open
 * list starts a round: it is stored, which clears the counts, and then an info request goes out
 * for the listed activities that have one. The replies come back through the routes built at the
 * end, where small functions boil each body down to a number for setRewardCount. Some routes also
 * update the main screen's dot themselves, while others leave it for the next checkReward.
 */
#include "activity/ActivityHandlers.h"

#include <algorithm>

#include "activity/ActivityConfig.h"
#include "activity/ActivityInfo.h"
#include "activity/snowfield/SnowfieldRecord.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Activity2.pb.h"
#include "protobuf/Const_pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"
#include "runtime/Send.h"

namespace {

using namespace Const_pb;
using namespace ZQ_pb;

// A request without a body. An entry that names no `wait` gets Wait::yes.
struct InfoRequest {
  int activityId;
  int opcode;
  Wait wait = Wait::yes;
};

// An activity that is missing here is not asked about when the list arrives. WEEK_CARD and
// ACCUMULATIVE_LOGIN are such cases: their counts stay at 0 until a reply comes that was asked for
// elsewhere. An activity may have only one row, since the search stops at the first match.
constexpr InfoRequest kEmptyInfoRequests[] = {
    {CONTINUE_RECHARGE, CONTINUE_RECHARGE_INFO_C},
    {ACCUMULATIVE_RECHARGE, ACC_RECHARGE_INFO_C},
    {ACCUMULATIVE_CONSUME, ACC_CONSUME_INFO_C},
    {WORDS_EXCHANGE, WORDS_EXCHANGE_INFO_C},
    {SINGLE_RECHARGE, SINGLE_RECHARGE_INFO_C},
    {RECHARGE_REBATE, RECHARGE_REBATE_INFO_C, Wait::no},
    {CRAZY_ROULETTE, ROULETTE_INFO_C},
    {LUCK_BOX, LUCKBOX_INFO_C},
    {TREASURE_RAIDER, TREASURE_RAIDER_INFO_C},
    {COMMENDATION_TRIBE, COMMENDATION_TRIBE_INFO_C},
    {FORTUNE, FORTUNE_INFO_C},
    {GOLD_CLUB, GOLD_CLUB_INFO_C},
    {GRAB_RED_ENVELOPE, RED_ENVELOPE_INFO_C},
};

// Asks for what the activity's red dot is worked out from, if there is such a request.
void requestInfo(Game& game, int activityId) {
  // This rebate shares its opcode with RECHARGE_REBATE but has to send its id in a body, so it
  // can't be a row of the table, whose requests go out with a null body.
  if (activityId == RECHARGE_REBATE2) {
    Activity_pb::ZQRebateInfo request;
    request.set_activityid(activityId);
    return common::sendPacket(game, RECHARGE_REBATE_INFO_C, request);
  }
  const auto* request = std::ranges::find(kEmptyInfoRequests, activityId, &InfoRequest::activityId);
  if (request != std::end(kEmptyInfoRequests)) common::sendMessage(game, request->opcode, nullptr, request->wait);
}

// The list must be stored before the requests go out: setOpenList clears the counts, and rebateId
// looks through the new ids when the rebate's reply arrives. The requests follow the server's list
// as it came, so they also go out for an id that setOpenList dropped.
void onActivityOpenSync(Game& game, const Activity_pb::ZQOpenActivitySyncS& sync) {
  std::vector<ActivityInfo::Listed> list;
  for (const auto& open : sync.activity()) list.push_back({open.activityid(), open.stageid()});
  game.use<ActivityInfo>().setOpenList(list);
  for (const auto& listed : list) requestInfo(game, listed.activityId);
}

// The reply names no activity, so the count goes to whichever rebate rebateId picks. The presence
// test matters because an absent field reads as its default, which could pass for the 0 that means
// a reward is waiting.
void onRechargeRebate(Game& game, const Activity_pb::ZQRebateInfoRet& reply) {
  auto& info = game.use<ActivityInfo>();
  info.setRewardCount(info.rebateId(), reply.has_receiveaward() && reply.receiveaward() == 0);
}

void onRecieveWordExchange(Game& game, const Activity_pb::ZQWordsExchangeInfo& reply) {
  game.use<ActivityInfo>().setWordExchangeTimes(copyOf(reply.leftexchangetimes()));
}

// One claim takes one off, and setRewardCount stops at 0 if the count was never set. The main
// screen's dot needs no check here, as totalReward leaves this activity out.
void onRecieveCumulativeLoginAwardInfo(Game& game) {
  auto& info = game.use<ActivityInfo>();
  info.setRewardCount(ACCUMULATIVE_LOGIN, info.rewardCount(ACCUMULATIVE_LOGIN) - 1);
}

// The numbers are handed over before the refresh, so that the redraw can already use them.
void onReceiveAddPhycInfo(Game& game, const Activity_pb::ZQSnowfieldPhycSyncS& sync) {
  SnowTreasurePage_SetAddPhycInfo(game, sync);
  PageManager::refreshPage(game, "SnowTreasurePage");
}

// Gives 0 without an active card or once today's reward is taken, whatever the field for yesterday
// says. Otherwise today's counts as 1, and a nonzero isneedyestreward makes it 2.
int weekCardRewards(const Activity_pb::ZQWeekCardInfoRet& reply) {
  if (reply.activeweekcardid() <= 0 || reply.istodayreward() != 0) return 0;
  return reply.isneedyestreward() != 0 ? 2 : 1;
}

// The days are capped at the number of daily rewards, so a longer run of logins adds nothing to
// claim. With 5 days, at least 5 rewards in the table and 3 claimed ids, the result is 2. It can
// fall below 0, which setRewardCount turns into 0.
int loginRewards(const Activity_pb::ZQAccLoginInfoRet& reply) {
  const int64_t days = std::clamp<int64_t>(reply.logindays(), 0, std::ssize(CumulativeLoginConfig::DailyRewardItem));
  return static_cast<int>(days) - reply.gotawardcfgid_size();
}

// A tier's id is its place in the ladder, counted from 1. With thresholds 100, 300 and 500, an
// amount of 350 and id 1 claimed, only tier 2 counts and the result is 1.
int claimableTiers(int activityId, int64_t amount, const std::vector<int64_t>& claimedIds) {
  const auto tiers = ActivityConfig::tiers(activityId);
  // Also ends the work for an activity without tiers, where 0 >= 0 holds.
  if (claimedIds.size() >= tiers.size()) return 0;
  int count = 0;
  for (int id = 1; const ActivityTier& tier : tiers) {
    // `id++` has to stay in the first operand: behind the threshold test it would be skipped for
    // tiers out of reach, and later tiers would be compared with the wrong ids.
    if (std::ranges::count(claimedIds, id++) == 0 && tier.threshold <= amount) ++count;
  }
  return count;
}

// A reply from which `Count` tells how many things wait. The main screen's dot follows at its next check.
template <int activityId, class Body, class Count>
PacketRoute counted(protocol::Opcode<Body> opcode, std::string_view name, Count) {
  // Only the type of `Count` is used. The handler makes a fresh one for each reply, so the lambda
  // passed in must not capture anything. A bool result becomes a count of 0 or 1.
  return {opcode, name,
          [](Game& game, const Body& reply) { game.use<ActivityInfo>().setRewardCount(activityId, Count()(reply)); }};
}

// A reply whose `Amount` is measured against a ladder. A tier that waits lights the main screen's dot at once.
template <int activityId, class Body, class Amount>
PacketRoute ladder(protocol::Opcode<Body> opcode, std::string_view name, Amount) {
  // The count is read back after it is set, and only a positive one touches the dot. A count of 0
  // never puts the dot out here, because another activity may still hold it; checkReward decides
  // that from all counts.
  return {opcode, name, [](Game& game, const Body& reply) {
            auto& info = game.use<ActivityInfo>();
            info.setRewardCount(activityId, claimableTiers(activityId, Amount()(reply), copyOf(reply.gotawardcfgid())));
            if (info.rewardCount(activityId) > 0) info.showNotice(true);
          }};
}

// The activity in the template argument must be the one whose reply the opcode brings, since
// nothing in the handler compares them.
std::vector<PacketRoute> activityRoutes() {
  return {
      {OPEN_ACTIVITY_SYNC_S, "ActivityListen", onActivityOpenSync},
      counted<LUCK_BOX>(LUCKBOX_INFO_S, "ListenLuckyBox",
                        [](auto& reply) { return reply.lefttime() > 0 && reply.cfgid() != 0; }),
      counted<CRAZY_ROULETTE>(ROULETTE_INFO_S, "ListenRoulette",
                              [](auto& reply) { return reply.roulettelefttimes() > 0 || reply.curcredits() > 0; }),
      counted<SINGLE_RECHARGE>(SINGLE_RECHARGE_INFO_S, "ListenDailyOnceRecharge",
                               [](auto& reply) { return reply.cangetawardcfgid_size(); }),
      {RECHARGE_REBATE_INFO_S, "ListenRechargeRebate", onRechargeRebate},
      ladder<CONTINUE_RECHARGE>(CONTINUE_RECHARGE_INFO_S, "ListenContinueRecharge",
                                [](auto& reply) { return reply.continuerechargedays(); }),
      ladder<ACCUMULATIVE_RECHARGE>(ACC_RECHARGE_INFO_S, "ListenAccumulativeRecharge",
                                    [](auto& reply) { return reply.accrechargegold(); }),
      ladder<ACCUMULATIVE_CONSUME>(ACC_CONSUME_INFO_S, "ListenAccumulativeConsume",
                                   [](auto& reply) { return reply.accconsumegold(); }),
      {WORDS_EXCHANGE_INFO_S, "ListenWordExchange", onRecieveWordExchange},
      counted<WEEK_CARD>(WEEK_CARD_INFO_S, "ListenWeekCard", [](auto& reply) { return weekCardRewards(reply); }),
      counted<ACCUMULATIVE_LOGIN>(ACC_LOGIN_INFO_S, "ListenAccumulativeLogin",
                                  [](auto& reply) { return loginRewards(reply); }),
      {ACC_LOGIN_AWARDS_S, "ListenAccumulativeLoginAward", onRecieveCumulativeLoginAwardInfo},
      {SNOWFIELD_PHYC_SYNC_S, "ListenerSnowTreasureAddPhyc", onReceiveAddPhycInfo},
      counted<TREASURE_RAIDER>(TREASURE_RAIDER_INFO_S, "ListenTreasureRaider",
                               [](auto& reply) { return reply.freetreasuretimes() > 0; }),
      counted<COMMENDATION_TRIBE>(COMMENDATION_TRIBE_INFO_S, "onTribeAward",
                                  [](auto& reply) { return reply.leftcount() > 0; }),
      counted<FORTUNE>(FORTUNE_INFO_S, "onMammonGift", [](auto& reply) { return reply.leftrechargevalue() == 0; }),
      counted<GOLD_CLUB>(GOLD_CLUB_INFO_S, "onWealthyClub", [](auto& reply) { return reply.todaygetstatus() == 2; }),
      counted<GRAB_RED_ENVELOPE>(
          RED_ENVELOPE_INFO_S, "onCompetingRed",
          [](auto& reply) { return reply.myredenvelope() > 0 || reply.todaysysredenvelopestatus() == 0; }),
  };
}

}  // namespace

ActivityHandlers::ActivityHandlers(Game& game) : GlobalHandlers(game, activityRoutes()) {}
