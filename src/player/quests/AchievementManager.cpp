/*
 * Keeps the newbie quests of the current stage and the completed ones, and leads the player to the
 * place where a quest is done. A list reply replaces both lists, while a single update overwrites
 * one quest in place. The progress figures are counted from the list on each call, so they cannot
 * fall out of step with it. Requests change nothing here; the results come in through the two
 * receiving methods.
 */
#include "player/quests/AchievementManager.h"

#include <algorithm>

#include "config/RowOrEmpty.h"
#include "player/UserInfo.h"
#include "protobuf/Const_pb.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"
#include "runtime/Send.h"

using Quest_pb::QuestInfo;

namespace {

// The column `pageType` of AchievementSkip.txt.
enum JumpKind { kMainPage, kPopup, kBattle, kWorldChat };

// The steps run from top to bottom, and a type may use several: a world chat place closes the
// achievement popup, shows the fight page and then turns it to the chat. A page type outside the
// four closes and opens nothing.
void jumpTo(Game& game, const AchievementSkipRow& place) {
  using namespace PageManager;
  if (place.pageType == kMainPage) changePage(game, place.pageName);
  // A main page that is already shown closes no popups, so this one is closed in every case.
  if (place.pageType >= kMainPage && place.pageType <= kWorldChat) popPage(game, "AchievementPage");
  if (place.pageType == kPopup) pushPage(game, place.pageName);
  if (place.pageType == kBattle || place.pageType == kWorldChat) showFightPage(game);
  if (place.pageType == kWorldChat) refreshPage(game, "BattlePage", "WorldChat");
}

}  // namespace

const AchievementRow& AchievementManager::getAchievementInfo(int questId) const {
  return rowOrEmpty(ConfigManager::getAchievementCfg(game_).find(questId));
}

void AchievementManager::requestAchievementInfo() { common::sendEmptyPacket(game_, ZQ_pb::QUEST_GET_QUEST_LIST_C); }

void AchievementManager::receiveAchievementInfo(const Quest_pb::ZQGetQuestListRet& reply) {
  QuestList = copyOf(reply.questlist());
  CompleteList = filterFinishedList(copyOf(reply.finishedquestlist()));
}

// The quest keeps its place in the list, so a row index held by the page still points at the same
// quest.
void AchievementManager::updateQuest(const QuestInfo& quest) {
  const auto listed = std::ranges::find(QuestList, quest.id(), &QuestInfo::id);
  if (listed != QuestList.end()) *listed = quest;
}

void AchievementManager::singleReward(int questId) {
  Quest_pb::ZQGetSingeQuestReward request;
  request.set_questid(questId);
  common::sendPacket(game_, ZQ_pb::QUEST_GET_SINGLE_QUEST_REWARD_C, request, Wait::no);
}

void AchievementManager::stepReward() {
  common::sendEmptyPacket(game_, ZQ_pb::QUEST_GET_STEP_QUEST_REWARD_C, Wait::no);
}

// An empty list counts as fully rewarded, so after this the percentage reads 100% until a new list
// arrives.
void AchievementManager::reset() {
  AchievementState = 0;
  QuestList.clear();
  CompleteList.clear();
}

// Counts REWARD, where the reward has been taken; a FINISHED quest still waits for it and is left
// out.
int AchievementManager::calCurFinishedNum() const {
  return static_cast<int>(std::ranges::count(QuestList, Const_pb::REWARD, &QuestInfo::queststate));
}

std::string AchievementManager::finishedNumToPercentStr() const {
  // The division rounds down: 3 of 8 gives 300 / 8 = 37, so "37%". An empty list takes the first
  // branch, which also keeps the divisor from being 0.
  return std::to_string(isStageRewarded() ? 100 : int64_t{100} * calCurFinishedNum() / std::ssize(QuestList)) + "%";
}

// For the ids 11, 12, 13 with the names A, B, A the result is 13, 12: the third id takes over the
// place of the first.
std::vector<int> AchievementManager::filterFinishedList(std::span<const int> questIds) const {
  const auto nameOf = [this](int questId) { return getAchievementInfo(questId).name; };
  std::vector<int> kept;
  for (const int questId : questIds) {
    // An id without a row would get the empty row's name, and unknown quests would then merge into
    // one nameless entry.
    if (!ConfigManager::getAchievementCfg(game_).contains(questId)) continue;
    if (const auto namesake = std::ranges::find(kept, nameOf(questId), nameOf); namesake != kept.end()) {
      *namesake = questId;
    } else {
      kept.push_back(questId);
    }
  }
  return kept;
}

// A type without a row is ignored. A level equal to the limit is enough; below it the player gets
// a message and stays on the page.
void AchievementManager::changePageByType(int questType) {
  const AchievementSkipRow* place = ConfigManager::getAchievementSkipCfg(game_).find(questType);
  if (!place) return;
  auto& user = game_.use<UserInfo>();
  user.sync();
  if (user.level() < place->LevelLimit) {
    return MessageBoxPage::Msg_Box(game_, common::getLanguageString(game_, "@LevelLimitText", place->LevelLimit));
  }
  jumpTo(game_, *place);
}

void onReceiveAchievementUpdate(Game& game, const Quest_pb::ZQQuestUpdate& update) {
  game.use<AchievementManager>().updateQuest(update.quest());
}
