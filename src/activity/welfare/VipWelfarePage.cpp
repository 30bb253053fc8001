// The daily reward of each VIP level, and the claim of the player's own.
#include "activity/ActivityBasePage.h"
#include "activity/ActivityInfo.h"
#include "activity/ActivityRecords.h"
#include "activity/welfare/WelfarePages.h"
#include "config/ActivityTables.h"
#include "config/GameConfig.h"
#include "player/UserInfo.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Const_pb.h"
#include "ui/RewardSlots.h"

namespace {

// The one award status that counts as claimed; takeStatus treats any other value as still open.
constexpr int kClaimedToday = 1;

struct VipWelfareRecord {
  bool rewardState = false;
};

class VipWelfarePage final : public ActivityBasePage {
 public:
  explicit VipWelfarePage(Game& game)
      : ActivityBasePage(game, "VipWelfarePage",
                         {.id = Const_pb::VIP_WELFARE,
                          .layoutFile = "Act_VipWelfarePage",
                          .helpKey = GameConfig::HelpKey::HELP_VIPWELFARE}) {
    on("onRechargeBtn", &VipWelfarePage::onRecharge);
    on("onReceiveBtn", &VipWelfarePage::claim);
    on(ZQ_pb::VIP_WELFARE_INFO_S,
       [this](const Activity_pb::ZQVipWelfareInfoRet& info) { takeStatus(info.awardstatus()); });
    on(ZQ_pb::VIP_WELFARE_AWARD_S, &VipWelfarePage::showClaimed);
  }

 private:
  // The level list needs no reply and is drawn first; the claim button follows when
  // VIP_WELFARE_INFO_S arrives.
  void getPageInfo() override {
    showLevels();
    send(ZQ_pb::VIP_WELFARE_INFO_C);
  }

  // A recharge may have raised the VIP level.
  void onRefreshPage(const std::string&) override { getPageInfo(); }

  // Syncs before reading, so both the list and the claim check work with the current level and not
  // an earlier one.
  int vipLevel() {
    UserInfo& user = game().use<UserInfo>();
    user.sync();
    return user.vipLevel();
  }

  void showLevels() {
    // Read once and captured by value, so all rows are compared with the same level.
    const int ownLevel = vipLevel();
    list("mContent")
        .show("Act_VipWelfareContent", ConfigManager::getVipWelfareCfg(game()).rows(),
              [ownLevel](Row& row, const VipWelfareRow& level) {
                row.setImage("mVipNum", GameConfig::VipLevelPic(level.id));
                row.setVisible("mSelecteBG", level.id == ownLevel);
                NodeHelper::fillRewardItem(row, level.reward);
              });
    // Level 5 passes four rows to bring its own to the front. Levels 0 and 1 need no scrolling.
    // This relies on the rows running upwards from level 1.
    if (ownLevel > 1) scrollPastRows(ownLevel - 1);
  }

  void takeStatus(int64_t awardStatus) {
    record_.rewardState = awardStatus == kClaimedToday;
    refreshPage();
  }

  void refreshPage() override {
    // A claimed reward only marks the button as selected and doesn't disable it, so claim must
    // handle a further press itself.
    setSelected("mReceiveBtn", record_.rewardState);
    setText("mReceiveLabel", text(record_.rewardState ? "@Claimed" : "@Claim"));
  }

  void claim() {
    // Checked before the level, so a player who has claimed gets that notice and no request goes
    // out.
    if (record_.rewardState) {
      notify("@VipWelfareAlreadyReceive");
      // Draws the button again from the record, so that the press leaves it in the claimed state.
      refreshPage();
    } else if (vipLevel() > 0) {
      send(ZQ_pb::VIP_WELFARE_AWARD_C);
    } else {
      notify("@VipLevelNotEnough");
    }
  }

  // Clears the activity's mark and has the rewards checked again, then takes the status from the
  // reply instead of assuming that the claim succeeded.
  void showClaimed(const Activity_pb::ZQVipWelfareRewardRet& reply) {
    auto& activities = game().use<ActivityInfo>();
    activities.markSeen(Const_pb::VIP_WELFARE);
    activities.checkReward();
    takeStatus(reply.awardstatus());
  }

  VipWelfareRecord& record_ = activityRecord<VipWelfareRecord>(game());
};

}  // namespace

void addVipWelfarePage(PageCatalogue& pages) { pages.add<VipWelfarePage>("VipWelfarePage"); }
