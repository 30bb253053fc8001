// The newbie quests: those of the current stage on one tab, the completed ones on the other.
#include <fmt/core.h>

#include "config/GameConfig.h"
#include "dialogs/HelpPage.h"
#include "player/quests/AchievementManager.h"
#include "protobuf/Const_pb.h"
#include "runtime/Page.h"
#include "ui/RewardSlots.h"

namespace {

constexpr const char* kPageName = "AchievementPage";
// Rows of this achievement type show their count against the target; for other types that text
// stays empty.
constexpr int kCountedQuest = 1;

// Each showing asks the server for the lists and meanwhile draws what the manager still holds.
// After that, every change goes through refreshPage, which draws the whole page from the manager
// and the three fields below.
class AchievementPage final : public Page {
 public:
  explicit AchievementPage(Game& game)
      : Page(game, kPageName, {.layoutFile = "NewPeopleTeakPopUp"}), quests_(game.use<AchievementManager>()) {
    on("onClose", &AchievementPage::close);
    on("onUnfinished", [this] { changeTab(Tab::inProgress); });
    on("onCompleted", [this] { changeTab(Tab::completed); });
    on("onReceiveGift", [&game] { PageManager::pushPage(game, "AchievementRewardPage"); });
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_ACHIEVEMENT); });
    on(ZQ_pb::QUEST_GET_QUEST_LIST_S, &AchievementPage::receiveList);
    // The global handler has taken the update in by now.
    on(ZQ_pb::QUEST_SINGLE_UPDATE_S, &AchievementPage::refreshPage);
    // select comes back through here as well, since it asks PageManager to refresh the page by
    // name.
    onRefresh(&AchievementPage::refreshPage);
  }

 private:
  enum class Tab { inProgress, completed };

  void onEnter() override {
    tab_ = Tab::inProgress;
    quests_.requestAchievementInfo();
    showFromTop();
  }

  void receiveList(const Quest_pb::ZQGetQuestListRet& reply) {
    quests_.receiveAchievementInfo(reply);
    showFromTop();
  }

  // The old tab is compared with the new one after the switch. A tap on the open tab only sets the
  // marks again and keeps the selection and the scroll position.
  void changeTab(Tab tab) { std::exchange(tab_, tab) == tab ? markTab() : showFromTop(); }

  // Used on entry, for a new list and on a change of tab: an index or offset from the former list
  // would have no meaning in the next one.
  void showFromTop() {
    selected_ = 0;
    keepOffset_ = false;
    refreshPage();
  }

  // The list of the other tab is emptied, so only one of the two has rows at a time.
  void refreshPage() {
    markTab();
    showProgress();
    if (tab_ == Tab::inProgress) {
      list("mContent2").clear();
      showQuests();
    } else {
      list("mContent1").clear();
      showCompleted();
    }
  }

  void markTab() {
    const bool inProgress = tab_ == Tab::inProgress;
    setSelected({{"mUnfinished", inProgress}, {"mCompleted", !inProgress}});
    setVisible({{"mExpNode1", inProgress}, {"mExpNode2", !inProgress}});
  }

  // With 3 of 8 quests rewarded the text reads 37% and the bar stands at 0.375, as only the text
  // is rounded down. Once the last stage is done, the quest list no longer matters: the bar is
  // full and the gift is hidden.
  void showProgress() {
    const bool allDone = quests_.AchievementState == AchievementManager::kAllStagesDone;
    const double fraction = common::ratio(quests_.calCurFinishedNum(), static_cast<double>(quests_.QuestList.size()));
    setText("mExperienceNum", allDone ? "100%" : quests_.finishedNumToPercentStr());
    setProgress("mVipExp", allDone || quests_.isStageRewarded() ? 1 : fraction);
    setVisible({{"mReceiveGiftNode", !allDone}, {"mReceiveAniNode", !allDone && quests_.isStageRewarded()}});
  }

  void showQuests() {
    std::vector<std::string> layouts(quests_.QuestList.size(), "NewPeopleTeakContent2");
    // The selected row gets the layout with the details. The check covers an empty or shortened
    // list, where the index may lie past the end.
    if (selected_ < layouts.size()) layouts[selected_] = "NewPeopleTeakContent1";
    // The binder holds copies of the quests and the index, so rows bound later still match the
    // layouts chosen here even if the manager's list has changed since.
    const auto bind = [this, quests = quests_.QuestList, selected = selected_](Row& row) {
      bindQuest(row, quests[row.index()], row.index() == selected);
    };
    list("mContent1").showMixed(layouts, bind, {.keepOffset = keepOffset_});
  }

  void bindQuest(Row& row, const Quest_pb::QuestInfo& quest, bool isSelected) {
    const AchievementRow& info = quests_.getAchievementInfo(quest.id());
    const std::string count = fmt::format("{}/{}", quest.finishedcount(), info.target);
    row.setText({{"mTaskName", info.name}, {"mTaskText", info.achievementType == kCountedQuest ? count : ""}});
    // The quest state decides which of three nodes shows: the way to the quest while it is under
    // way, the reward button once it is finished, the finished mark after the reward was taken.
    row.setVisible({{"mSelecteBG", isSelected},
                    {"mUpPic", false},
                    {"mDownPic", !isSelected},
                    {"mGoToNode", quest.queststate() == Const_pb::ING},
                    {"mReceiveRewardNode", quest.queststate() == Const_pb::FINISHED},
                    {"mFinishPic", quest.queststate() == Const_pb::REWARD}});
    // Explanation and reward are filled for the selected row alone, which has a layout of its own.
    if (isSelected) {
      row.setText("mTaskExplain", common::stringAutoReturn(info.content, GameConfig::LineWidth::AchievementContent));
      NodeHelper::fillRewardItem(row, info.reward, 1);
    }

    row.on("onGoTo", [this, type = info.questType] { quests_.changePageByType(type); });
    row.on("onGetIn", [this, index = row.index()] { select(index); });
    // The request leaves the row as it is. The server's quest update later redraws the list, and
    // keepOffset_ is set now so that this redraw does not jump to the top.
    row.on("onReceiveReward", [this, id = quest.id()] {
      quests_.singleReward(id);
      keepOffset_ = true;
    });
  }

  // A tap on the selected row does nothing, so one quest stays open. Any other tap redraws the
  // list, because the row layouts depend on the selection.
  void select(size_t index) {
    if (std::exchange(selected_, index) == index) return;
    keepOffset_ = true;
    PageManager::refreshPage(game(), kPageName);
  }

  void showCompleted() {
    list("mContent2").show("NewPeopleTeakContent3", quests_.CompleteList, [this](Row& row, int questId) {
      const AchievementRow& info = quests_.getAchievementInfo(questId);
      row.setText(
          {{"mTaskName", info.name},
           {"mTaskText", common::stringAutoReturn(info.content, GameConfig::LineWidth::AchievementCompleteContent)}});
    });
  }

  AchievementManager& quests_;
  Tab tab_ = Tab::inProgress;
  // A place in QuestList, not a quest id. It survives single updates, which keep the order, and
  // goes back to 0 when a whole list arrives.
  size_t selected_ = 0;
  // Once the player has worked in the list, a redraw leaves it where it is.
  bool keepOffset_ = false;
};

}  // namespace

void addAchievementPage(PageCatalogue& pages) { pages.add<AchievementPage>(kPageName); }
