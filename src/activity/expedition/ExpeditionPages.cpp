/*
 * Shows the expedition's stages and opens two pop-ups from there, one for donating materials and
 * one for the ranking. The stage page and the ranking put the server's replies into a shared
 * ExpeditionDataHelper and draw from it, while rewards, pictures and supplies come from the
 * configuration. A donation asks for the stages again, and the reply reaches the stage page, which
 * then redraws. The ranking pop-up asks for its own data on entering and draws one of two tabs in
 * the same list.
 */
#include "activity/expedition/ExpeditionPages.h"

#include <fmt/core.h>

#include "activity/ActivityBasePage.h"
#include "activity/ActivityConfig.h"
#include "activity/ActivityRecords.h"
#include "activity/expedition/ExpeditionDataHelper.h"
#include "config/GameConfig.h"
#include "config/ResourceTables.h"
#include "config/Templates.h"
#include "item/UserItemManager.h"
#include "player/UserInfo.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Const_pb.h"
#include "runtime/SendVersion.h"
#include "ui/RewardSlots.h"
#include "ui/Swipe.h"

namespace {

namespace Expedition = ActivityConfig::Expedition;

constexpr int kStagePromptTemplate = 101;
constexpr int kDonationTemplate = 501;
constexpr int kRewardSlots = 3;

void requestStages(Game& game) { common::sendVersion(game, ZQ_pb::EXPEDITION_ARMORY_INFO_C); }

// Takes a View, so that the stage page can pass itself and the ranking can pass a row. The node
// names differ between the two layouts, while the frame, the event and the number of slots are
// common to both.
void drawReward(View& view, int rewardId, std::string mainNode, std::string picNode) {
  NodeHelper::fillRewardItemWithParams(view, ConfigManager::getRewardById(view.game(), rewardId), kRewardSlots,
                                       {.mainNode = std::move(mainNode),
                                        .frameNode = "mFeet0",
                                        .picNode = std::move(picNode),
                                        .tipEvent = "onFeet",
                                        .tip = kPrizeTip});
}

// Two stages must be kept apart here: CurrentStageId is the one the player looks at, and the
// store's is the one the server is in. A reply sets the first from the second, and browsing
// changes only the first.
class ExpeditionMaterialCollectionPage final : public ActivityBasePage {
 public:
  explicit ExpeditionMaterialCollectionPage(Game& game)
      : ActivityBasePage(
            game, "ExpeditionMaterialCollectionPage",
            {.id = Const_pb::EXPEDITION_ARMORY,
             .layoutFile = "Act_ExpeditionMaterialsCollectionPage",
             .helpKey = GameConfig::HelpKey::HELP_EXPEDITION,
             .countdown = ActivityCountdown{
                 .timerLabel = "mCD", .endKey = "@ActivityEnd", .endedAtFirst = EndedAtFirst::ifSeenOver}}) {
    on("onRanking", [&game] { PageManager::pushPage(game, "ExpeditionRankPage"); });
    on("onContributionMaterials", [&game] { PageManager::pushPage(game, "ExpeditionContributePage"); });
    on("onLeftActivityBtn", [this] { browse(-1); });
    on("onRightActivityBtn", [this] { browse(1); });
    on(ZQ_pb::EXPEDITION_ARMORY_INFO_S, &ExpeditionMaterialCollectionPage::takeInfo);
  }

 private:
  static constexpr int kStages = ExpeditionDataHelper::getMaxStageId();
  // The layout's dots. The last one's number is also that of the final stage's pictures.
  static constexpr int kMaxStages = 7;
  static constexpr float kSwipeDistance = 100;
  // The upper bound keeps a dot for each stage. The lower one also keeps the clamps below valid,
  // since std::clamp needs a low end that is not above its high end.
  static_assert(kStages >= 1 && kStages <= kMaxStages);

  void onEnter() override {
    onSwipe(*this, "mContent", kSwipeDistance, [this](int step) { browse(step); });
    requestStages(game());
  }

  void takeInfo(const Activity_pb::ZQExpeditionArmoryInfoRet& info) {
    store_.onReceiveExpeditionInfo(info);
    setRemainTime(info.lefttime());
    // Clamped as 64 bits before the cast, so an odd value cannot wrap: 0 shows stage 1, and a
    // stage beyond the last shows the last. Each reply brings the view back to the stage under
    // way, even if the player had browsed elsewhere.
    CurrentStageId = static_cast<int>(std::clamp<int64_t>(store_.getCurrentStageId(), 1, kStages));
    refreshPage();
  }

  void browse(int step) {
    // Arrows and swipes both come here. A step past either end is clamped back to the same stage,
    // and nothing is redrawn.
    const int next = std::clamp(CurrentStageId + step, 1, kStages);
    if (next == CurrentStageId) return;
    CurrentStageId = next;
    refreshPage();
  }

  void refreshPage() override {
    setVisible({{"mViewNode", true},
                {"mLeftActivityBtn", CurrentStageId > 1},
                {"mRightActivityBtn", CurrentStageId < kStages}});
    // Goes through all the layout's dots and not just the stages in use: with 5 stages, dots 6 and
    // 7 are hidden.
    for (int dot = 1; dot <= kMaxStages; ++dot) {
      setVisible({{numbered("mPointNode", dot), dot <= kStages}, {numbered("mPoint", dot, 2), dot == CurrentStageId}});
    }

    // The lookup throws for a stage outside the configuration, so whatever sets CurrentStageId has
    // to keep it from 1 to kStages, as takeInfo and browse do.
    const Expedition::Stage& stage = ExpeditionDataHelper::getStageRewardInfoByStageId(CurrentStageId);
    drawReward(*this, stage.rewardId, "mGemNode", "mGemPic");
    setRichText("mContributionRewardPrompt", common::fillHtmlStr(game(), kStagePromptTemplate, stage.threshold));
    setImage("mExpeditionPic", stage.picture);
    setText("mStageName", text("@ExpeditionStage", CurrentStageId));
    drawProgress();
    drawState();
  }

  void drawProgress() {
    const auto* progress = store_.getStageInfoByStageId(CurrentStageId);
    // The store has no such stage before the first reply, or if the reply left it out; the numbers
    // are then blank, while the configured parts are still drawn.
    if (!progress) return setText({{"mSeepNum", ""}, {"mNowContributionNum", ""}});
    const std::string target =
        progress->needExp == 0 ? text("@ExpeditionFinalStage") : std::to_string(progress->needExp);
    // With 300 gathered of 1000 this reads "300/1000". In the final stage, where needExp is 0, a
    // text stands in place of the target.
    setText({{"mSeepNum", fmt::format("{}/{}", progress->curExp, target)},
             {"mNowContributionNum", progress->personalStageExp}});
  }

  void drawState() {
    using namespace Expedition::tabPicConfig;
    // With 5 stages, stage 4 uses the pictures numbered 4, but stage 5 uses those numbered 7.
    const int number = CurrentStageId == kStages ? kMaxStages : CurrentStageId;
    setImage({{"mNotOpen", common::fill(notOpen, number)},
              {"mStagecompletion", common::fill(complete, number)},
              {"mStage", common::fill(open, number)}});
    // Compared without the clamp of takeInfo, so once the server is past the last stage, that one
    // shows as complete too. Exactly one of the three pictures is visible for any value.
    const int64_t underWay = store_.getCurrentStageId();
    setVisible({{"mNotOpen", underWay < CurrentStageId},
                {"mStagecompletion", underWay > CurrentStageId},
                {"mStage", underWay == CurrentStageId},
                {"mShieldMessageNode", underWay == CurrentStageId && remainTime() > 0}});
  }

  ExpeditionDataHelper& store_ = activityRecord<ExpeditionDataHelper>(game());
  // The stage on view.
  int CurrentStageId = 1;
};

// The counts are redrawn on entering and whenever PLAYER_CONSUME_S arrives; donate itself does not
// touch them.
class ExpeditionContributePage final : public Page {
 public:
  explicit ExpeditionContributePage(Game& game)
      : Page(game, "ExpeditionContributePage", {.layoutFile = "Act_ExpeditionMaterialsDonationPopUp"}) {
    on("onClose", &ExpeditionContributePage::close);
    on(ZQ_pb::PLAYER_CONSUME_S, &ExpeditionContributePage::showSupplies);
  }

 private:
  void onEnter() override { showSupplies(); }

  void showSupplies() {
    list("mContent")
        .showRows("Act_ExpeditionMaterialsDonationContent", ExpeditionDataHelper::getDonationItemSize(),
                  [this](Row& row) { drawSupply(row); });
  }

  void drawSupply(Row& row) {
    // Rows count from 0 and places in the configuration from 1.
    const int place = static_cast<int>(row.index()) + 1;
    const Expedition::Supply& supply = ExpeditionDataHelper::getDonationItemInfoByIndex(place);
    const Reward item{supply.itemType, supply.item, 1};
    NodeHelper::fillResource(row, item, {.picNode = "mTextPic", .frameNode = "mFeet"});
    row.setRichText("mGetReward", common::fillHtmlStr(game(), kDonationTemplate, supply.reward));
    row.setText("mItemCount", held(place));
    row.on("onFeet", [&row, item] { GameUtil::showTip(row, "mFeet", item, kPrizeTip); });
    row.on("onDonation", [this, place] { donate(place, 1); });
    row.on("onDonationTen", [this, place] { donate(place, 10); });
  }

  // A donation has no reply of its own: the stage page beneath hears the progress that is asked for after it.
  void donate(int place, int count) {
    // There is no partial donation: with 7 held, the button for ten only gives the notice and
    // sends nothing.
    if (held(place) < count) return notify("@ExpeditionContributeNotEnough");
    Activity_pb::ZQExpeditionArmoryItemUse request;
    // The server gets the place in donationItem and not the item's id, so a new order in that
    // table changes what a request means.
    request.set_id(place);
    request.set_count(count);
    send(ZQ_pb::EXPEDITION_ARMORY_USE_ITEM_C, request, Wait::no);
    requestStages(game());
  }

  int held(int place) const {
    return game().use<UserItemManager>().getCountByItemId(ExpeditionDataHelper::getDonationItemInfoByIndex(place).item);
  }
};

class ExpeditionRankPage final : public Page {
 public:
  explicit ExpeditionRankPage(Game& game)
      : Page(game, "ExpeditionRankPage", {.layoutFile = "Act_ExpeditionMaterialsCollectionRankPopUp"}) {
    on("onClose", &ExpeditionRankPage::close);
    on("onNowRanking", [this] { show(TabEnum::RankingTab); });
    on("onRankingReward", [this] { show(TabEnum::RewardTab); });
    on("onHelp", [] {});
    on(ZQ_pb::EXPEDITION_ARMORY_RANKING_S, [this](const Activity_pb::ZQExpeditionArmoryRankingRet& ranking) {
      store_.onReceiveRankInfo(ranking);
      // Draws the tab that was already chosen, so a reply does not move the player to another one.
      show(choice_.tab);
    });
  }

 private:
  enum class TabEnum { RankingTab, RewardTab };

  // A struct of its own because activityRecord finds a record by its type.
  struct Choice {
    TabEnum tab = TabEnum::RankingTab;
  };

  static constexpr int kMedals = 3;

  void onEnter() override { send(ZQ_pb::EXPEDITION_ARMORY_RANKING_C, {}); }

  // Also runs for a tab tapped before the reply, and then draws from what the store already holds.
  // Both tabs fill the same list, each with its own row layout.
  void show(TabEnum tab) {
    choice_.tab = tab;
    const bool isRanking = tab == TabEnum::RankingTab;
    setText("mPersonalContributionNum", store_.getSelfContribution());
    setSelected({{"mRankingTab", isRanking}, {"mRewardTab", !isRanking}});
    setVisible({{"mRankNameNode", isRanking}, {"mRankingRewardNode", !isRanking}});
    if (isRanking) {
      list("mContent")
          .show("Act_ExpeditionMaterialsCollectionRankC", store_.getRankInfo(),
                std::bind_front(&ExpeditionRankPage::drawDonor, this));
    } else {
      list("mContent")
          .showRows("Act_ExpeditionMaterialsCollectionRankRewardC", ExpeditionDataHelper::getRankRewardInfo().size(),
                    drawTier);
    }
  }

  void drawDonor(Row& row, const ExpeditionDataHelper::Donor& donor) {
    const bool isSelf = donor.playerId == game().use<UserInfo>().playerId();
    row.setText({{"Rank", donor.rank}, {"mName", donor.name}, {"mContribution", donor.exp}});
    row.setVisible({{"mScale9Sprite2", !isSelf}, {"mScale9Sprite3", isSelf}});
    // Copies the id, since the donor belongs to a list that the next ranking reply clears.
    row.on("onSee", [this, id = donor.playerId] { PageManager::viewPlayerInfo(game(), id); });
  }

  static void drawTier(Row& row) {
    const int place = static_cast<int>(row.index()) + 1;
    const Expedition::RankTier& tier = ExpeditionDataHelper::getRankRewardInfobyIndex(place);
    // A tier from 4 to 10 shows "4-10" and no medal. A tier for one place shows the medal of its
    // row number, so such tiers have to stand first and in order of rank.
    const bool isRange = tier.rankT != tier.rankB;
    row.setVisible("mReceiveRanking", isRange);
    row.setText("mReceiveRanking", fmt::format("{}-{}", tier.rankT, tier.rankB));
    for (int medal = 1; medal <= kMedals; ++medal) {
      row.setVisible(numbered("mReceiveRanking", medal, 2), !isRange && medal == place);
    }
    drawReward(row, tier.rewardId, "mRewardNode", "mRewardPic");
    // The protocol has no way to claim a rank's reward.
    row.setVisible("mShieldMessageNode", false);
    row.on("onReceive", [] {});
  }

  ExpeditionDataHelper& store_ = activityRecord<ExpeditionDataHelper>(game());
  Choice& choice_ = activityRecord<Choice>(game());
};

}  // namespace

void addExpeditionPages(PageCatalogue& pages) {
  pages.add<ExpeditionMaterialCollectionPage>("ExpeditionMaterialCollectionPage");
  pages.add<ExpeditionContributePage>("ExpeditionContributePage");
  pages.add<ExpeditionRankPage>("ExpeditionRankPage");
}
