// The four ladders of rewards: for diamonds spent, diamonds recharged, days of recharging, and single recharges.
#include <set>

#include "activity/ActivityBasePage.h"
#include "activity/ActivityConfig.h"
#include "activity/ActivityRecords.h"
#include "activity/welfare/WelfarePages.h"
#include "config/GameConfig.h"
#include "config/ResourceTables.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Const_pb.h"
#include "ui/RewardSlots.h"

namespace {

using namespace ZQ_pb;

// One player's standing on one ladder. Tier ids count from 1, in the order of the ladder's
// configured tiers.
struct TierProgress {
  int64_t amount = 0;
  std::set<int64_t> gotIds;
  // Where the server names the tiers that are reached, the amount plays no part.
  std::optional<std::set<int64_t>> canGetRewardIds;

  // A claimed tier is refused first, whatever the rest says. Otherwise an amount of 500 opens a
  // tier with threshold 500 but not one with 501.
  bool canClaim(int tierId, const ActivityTier& tier) const {
    if (gotIds.contains(tierId)) return false;
    // An empty set differs from no set: empty means that the server names no tier as reached,
    // while no set means that the amount decides.
    return canGetRewardIds ? canGetRewardIds->contains(tierId) : tier.threshold <= amount;
  }
};

// The four ladders share this record type, so the map by activity id keeps the progress of one
// from overwriting another's.
struct TierRecords {
  std::map<int, TierProgress> byActivityId;
};

// The overloads let the page's constructor turn any ladder's info message into progress. They
// leave gotIds empty; the caller fills it.
TierProgress progressOf(const Activity_pb::ZQAccConsumeInfoRet& info) { return {.amount = info.accconsumegold()}; }
TierProgress progressOf(const Activity_pb::ZQAccRechargeInfoRet& info) { return {.amount = info.accrechargegold()}; }
TierProgress progressOf(const Activity_pb::ZQContinueRechargeInfoRet& info) {
  return {.amount = info.continuerechargedays()};
}
// Sets canGetRewardIds even when the message lists nothing, so canClaim never falls back to the
// amount, which stays 0 here.
TierProgress progressOf(const Activity_pb::ZQSingleRechargeInfoRet& info) {
  return {.canGetRewardIds = std::set<int64_t>(info.cangetawardcfgid().begin(), info.cangetawardcfgid().end())};
}

// What sets one ladder's page apart.
struct Ladder {
  int id;
  const char* pageName;
  const char* layoutFile;
  const char* rowLayout;
  // Null where no amount is shown, or it has no unit.
  const char* amountLabel = nullptr;
  const char* unitKey = nullptr;
  const char* tierLabel;
  const char* tierKey;
  // Must name a node of rowLayout, since drawTier enables or disables it in each row.
  const char* claimButton = "mRewardBtn";
  // When false, claimed tiers drop out of the list; when true, they stay with a disabled button.
  bool listsClaimed = false;
  TipOptions tip = {};
  const char* helpKey = GameConfig::HelpKey::HELP_ACTIVE;
};

constexpr Ladder kConsume{
    .id = Const_pb::ACCUMULATIVE_CONSUME,
    .pageName = "AccumulativeConsume",
    .layoutFile = "Act_RechargeConsumptionPage",
    .rowLayout = "Act_RechargeConsumptionContent",
    .amountLabel = "mConsumptionGoldNum",
    .tierLabel = "mConsumptionGoldReward",
    .tierKey = "@AccumulativeConsumeItem",
    .listsClaimed = true,
};
constexpr Ladder kRecharge{
    .id = Const_pb::ACCUMULATIVE_RECHARGE,
    .pageName = "AccumulativeRecharge",
    .layoutFile = "Act_DailyRechargePage",
    .rowLayout = "Act_DailyRechargeContent",
    .amountLabel = "mDiamondsNum",
    .unitKey = "@Gold",
    .tierLabel = "mConsumptionDiamondsReward",
    .tierKey = "@AccumulativeRechargeItem",
};
constexpr Ladder kDaysInARow{
    .id = Const_pb::CONTINUE_RECHARGE,
    .pageName = "ContinueRecharge",
    .layoutFile = "Act_RechargeRebatePage",
    .rowLayout = "Act_RechargeRebateContent",
    .amountLabel = "mRechargeDaysNum",
    .unitKey = "@Days",
    .tierLabel = "mRechargeRebateName",
    .tierKey = "@ContinueRechargeItem",
    .tip = kPrizeTip,
};
// Has no amountLabel, because its info reply names the reached tiers and gives no amount to show.
constexpr Ladder kSingleRecharge{
    .id = Const_pb::SINGLE_RECHARGE,
    .pageName = "DailyOnceRecharge",
    .layoutFile = "Act_SinglePenRechargePage",
    .rowLayout = "Act_SinglePenRechargeContent",
    .tierLabel = "mConsumptionDiamondsReward",
    .tierKey = "@DailyOnceRechargeItem",
    .claimButton = "mRewardDayBtn",
    .helpKey = GameConfig::HelpKey::HELP_DAILYONCERECHARGE,
};

// One page class serves the four ladders: the Ladder supplies what differs in looks, and the
// opcodes fix the message types. Replies go into the shared progress, and refreshPage draws from
// that.
class TierPage final : public ActivityBasePage {
 public:
  // The ladders' messages differ in type, but name their fields alike.
  template <class Info, class Claim, class Claimed>
  TierPage(Game& game, const Ladder& ladder, int infoRequest, protocol::Opcode<Info> infoReply,
           protocol::Opcode<Claim> claimRequest, protocol::Opcode<Claimed> claimReply)
      : ActivityBasePage(game, ladder.pageName,
                         {.id = ladder.id,
                          .layoutFile = ladder.layoutFile,
                          .helpKey = ladder.helpKey,
                          .countdown = ActivityCountdown()}),
        ladder_(ladder),
        infoRequest_(infoRequest) {
    on("onRecharge", &TierPage::onRecharge);
    on(infoReply, [this](const Info& info) {
      // This assignment replaces the whole progress, claimed ids included, so gotIds has to be
      // filled after it.
      progress() = progressOf(info);
      progress().gotIds = {info.gotawardcfgid().begin(), info.gotawardcfgid().end()};
      setRemainTime(info.surplustime());
      refreshPage();
    });
    on(claimReply, [this](const Claimed& claimed) {
      // The reply names just the one tier claimed, so it is added to the known ones; a repeated id
      // changes nothing in a set.
      progress().gotIds.insert(claimed.gotawardcfgid());
      setRemainTime(claimed.surplustime());
      refreshPage();
      decreaseReward();
    });
    // Claim is known only inside this constructor template. Wrapping the request in a
    // std::function lets drawTier, which is no template, send it.
    claim_ = [this, claimRequest](int tierId) {
      Claim request;
      request.set_awardcfgid(tierId);
      // Nothing is marked as claimed here; the tier changes only when claimReply arrives.
      send(claimRequest, request);
    };
  }

 private:
  // The map creates an empty entry on first use, so a page drawn before its first reply shows an
  // amount of 0 and nothing claimed.
  TierProgress& progress() { return activityRecord<TierRecords>(game()).byActivityId[ladder_.id]; }

  // The request is a bare opcode without a body, which is why infoRequest_ can be a plain int.
  void getPageInfo() override { common::sendMessage(game(), infoRequest_, nullptr, Wait::yes); }

  void refreshPage() override {
    // A null label skips the amount, and a null unit leaves the number bare; neither pointer may
    // be used unchecked.
    if (ladder_.amountLabel) {
      setText(ladder_.amountLabel, std::to_string(progress().amount) + (ladder_.unitKey ? text(ladder_.unitKey) : ""));
    }
    std::vector<int> rewardIds;
    // Ids are positions from 1. With four tiers and tier 2 claimed, the list holds 1, 3 and 4, or
    // all four when listsClaimed is set.
    for (int id = 1; id <= std::ssize(ActivityConfig::tiers(ladder_.id)); ++id) {
      if (ladder_.listsClaimed || !progress().gotIds.contains(id)) rewardIds.push_back(id);
    }
    list("mContent").show(ladder_.rowLayout, rewardIds, std::bind_front(&TierPage::drawTier, this));
  }

  void drawTier(Row& row, int tierId) {
    // Ids start at 1 and the table at 0, so tier 1 is entry 0.
    const ActivityTier& tier = ActivityConfig::tiers(ladder_.id)[tierId - 1];
    NodeHelper::fillRewardItemWithParams(row, ConfigManager::getRewardById(game(), tier.rewardId), 4,
                                         {.tip = ladder_.tip});
    row.setText(ladder_.tierLabel, text(ladder_.tierKey, tier.threshold));
    row.setEnabled(ladder_.claimButton, progress().canClaim(tierId, tier));
    // Captures the id and not the row's position, which differs once claimed tiers are left out.
    row.on("onRewardBtn", [this, tierId] { claim_(tierId); });
  }

  // Only a reference, so the Ladder must outlive the page; the constants above last as long as the
  // program.
  const Ladder& ladder_;
  int infoRequest_;
  std::function<void(int tierId)> claim_;
};

// The opcodes go on to TierPage's constructor in its order: info request, info reply, claim
// request, claim reply.
template <class... Opcodes>
void addLadder(PageCatalogue& pages, const Ladder& ladder, Opcodes... opcodes) {
  // The factory runs later, after addLadder has returned: the opcodes are copied into it, while
  // the ladder is held by reference and so must not be a temporary.
  pages.add(ladder.pageName,
            [&ladder, opcodes...](Game& game) { return std::make_shared<TierPage>(game, ladder, opcodes...); });
}

}  // namespace

void addTierPages(PageCatalogue& pages) {
  addLadder(pages, kConsume, ACC_CONSUME_INFO_C, ACC_CONSUME_INFO_S, GET_ACC_CONSUME_AWARD_C, GET_ACC_CONSUME_AWARD_S);
  addLadder(pages, kRecharge, ACC_RECHARGE_INFO_C, ACC_RECHARGE_INFO_S, GET_ACC_RECHARGE_AWARD_C,
            GET_ACC_RECHARGE_AWARD_S);
  addLadder(pages, kDaysInARow, CONTINUE_RECHARGE_INFO_C, CONTINUE_RECHARGE_INFO_S, GET_CONTINUE_RECHARGE_AWARD_C,
            GET_CONTINUE_RECHARGE_AWARD_S);
  addLadder(pages, kSingleRecharge, SINGLE_RECHARGE_INFO_C, SINGLE_RECHARGE_INFO_S, SINGLE_RECHARGE_AWARD_C,
            SINGLE_RECHARGE_AWARD_S);
}
