// The reward of the current quest stage, to be claimed once every quest's own has been.
#include "player/quests/AchievementManager.h"
#include "runtime/Page.h"
#include "ui/RewardSlots.h"

namespace {

// Serves both as the page's own name and as its key in the catalogue, so the two can't drift
// apart.
constexpr const char* kPageName = "AchievementRewardPage";
// The layout has a group of slots for each number of rewards up to this.
constexpr int kMostRewards = 3;

class AchievementRewardPage final : public Page {
 public:
  explicit AchievementRewardPage(Game& game)
      : Page(game, kPageName, {.layoutFile = "NewPeopleTeakReceiveRewardPopUp"}),
        quests_(game.use<AchievementManager>()) {
    on("onClose", &AchievementRewardPage::close);
    // The page closes as soon as stepReward returns, and nothing here waits for an outcome.
    on("onTheAward", [this] {
      quests_.stepReward();
      close();
    });
  }

 private:
  void onEnter() override {
    // A stage without a row in the table leaves the layout as it was built, with neither the
    // button nor the groups touched.
    const AchievementStepRow* stage = ConfigManager::getAchievementStepRewardCfg(game()).find(quests_.AchievementState);
    if (!stage) return;
    // Decided on entry alone: the button isn't looked at again while the page stays open.
    setEnabled("mTheAward", quests_.isStageRewarded());
    // At most one group is shown. Two rewards show group 2 and hide 1 and 3; none, or more than
    // three, hide all the groups.
    for (int group = 1; group <= kMostRewards; ++group) {
      const bool fits = group == std::ssize(stage->reward);
      setVisible(numbered("mRewardNode", group), fits);
      if (fits) fillGroup(group, stage->reward);
    }
  }

  void fillGroup(int group, const Rewards& rewards) {
    // For group 2 the stem of mReward is "mReward2-", which keeps the node names of the groups
    // apart.
    const auto stem = [group](std::string_view name) { return numbered(name, group) + "-"; };
    NodeHelper::fillRewardItemWithParams(*this, rewards, group,
                                         {.mainNode = stem("mReward"),
                                          .countNode = stem("mNum"),
                                          .nameNode = stem("mName"),
                                          .frameNode = stem("mFrame"),
                                          .picNode = stem("mPic")});
  }

  AchievementManager& quests_;
};

}  // namespace

void addAchievementRewardPage(PageCatalogue& pages) { pages.add<AchievementRewardPage>(kPageName); }
