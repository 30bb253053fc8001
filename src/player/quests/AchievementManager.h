// The newbie quests, which come in stages: `game.use<AchievementManager>()`.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "config/QuestTables.h"
#include "protobuf/Quest.pb.h"

class AchievementManager {
 public:
  // The stage that follows the last.
  static constexpr int kAllStagesDone = 12;

  explicit AchievementManager(Game& game) : game_(game) {}

  // An empty row when there is none.
  const AchievementRow& getAchievementInfo(int questId) const;

  void requestAchievementInfo();
  void receiveAchievementInfo(const Quest_pb::ZQGetQuestListRet& reply);
  // A quest that the list lacks changes nothing.
  void updateQuest(const Quest_pb::QuestInfo& quest);
  void singleReward(int questId);
  void stepReward();
  void reset();

  // How many quests of the stage have been rewarded.
  int calCurFinishedNum() const;
  // True for an empty list too.
  bool isStageRewarded() const { return calCurFinishedNum() == std::ssize(QuestList); }
  std::string finishedNumToPercentStr() const;
  // One id for each quest name: the last of that name, at the place of the first.
  std::vector<int> filterFinishedList(std::span<const int> questIds) const;

  // Leads the player to where quests of that type are done.
  void changePageByType(int questType);

  // The current stage, from the state push.
  int AchievementState = 0;
  std::vector<Quest_pb::QuestInfo> QuestList;
  std::vector<int> CompleteList;

 private:
  Game& game_;
};

void onReceiveAchievementUpdate(Game& game, const Quest_pb::ZQQuestUpdate& update);
