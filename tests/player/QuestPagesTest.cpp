// The newbie quests: the store's rules, and the two popups.
#include "player/quests/AchievementManager.h"
#include "support/ClientTest.h"

namespace {

class QuestPagesTest : public ClientTest {
 protected:
  AchievementManager& quests() { return game().use<AchievementManager>(); }
  void openQuests() { play("open AchievementPage\nwait 0.1"); }
  void listQuests(std::string_view list) { push(ZQ_pb::QUEST_GET_QUEST_LIST_S, list); }
};

TEST_F(QuestPagesTest, CompletedListKeepsTheLastOfEachNameAtThePlaceOfTheFirst) {
  // The store hands out its rows as const. The cast edits the loaded row in place, so that quests
  // 1 and 3 share a name.
  const_cast<AchievementRow&>(quests().getAchievementInfo(3)).name = quests().getAchievementInfo(1).name;
  // Quest 3 replaces 1 but keeps its place in front of 2, and the unknown 999 is dropped.
  EXPECT_THAT(quests().filterFinishedList(std::vector{1, 2, 999, 3}), ElementsAre(3, 2));
}

TEST_F(QuestPagesTest, StageRewardWaitsForEveryQuestToBeClaimed) {
  openQuests();
  // State 3 counts as claimed and state 2 does not, so two of three quests give 66%, cut down from
  // 66.67.
  listQuests("questList { id: 5 questState: 2 } questList { id: 6 questState: 3 } questList { id: 7 questState: 3 }");
  EXPECT_EQ(textOf("mExperienceNum"), "66%");
  EXPECT_FALSE(isShown("mReceiveAniNode"));
  // The popup opens before the stage is complete and shows its rewards, but its button is
  // disabled.
  tap("onReceiveGift");
  EXPECT_FALSE(node("mTheAward").enabled);
  EXPECT_EQ(textOf("mNum3-2"), "x60000");

  // Clears earlier requests, so the check below sees only the two claims, the quest's before the
  // stage's.
  sent();
  play("tap onClose\ntap onReceiveReward\nwait 0.1");
  EXPECT_EQ(textOf("mExperienceNum"), "100%");
  EXPECT_TRUE(isShown("mReceiveAniNode"));
  play("tap onReceiveGift\ntap onTheAward\nwait 0.1");
  EXPECT_THAT(sent(), ElementsAre("QUEST_GET_SINGLE_QUEST_REWARD_C questId: 5", "QUEST_GET_STEP_QUEST_REWARD_C"));
  EXPECT_EQ(quests().AchievementState, 3);

  // After the step moves to 12 the reopened page stays at 100% and no longer offers the gift.
  play("push STATE_INFO_SYNC_S questStep: 12\ntap onClose");
  openQuests();
  EXPECT_EQ(textOf("mExperienceNum"), "100%");
  EXPECT_FALSE(isShown("mReceiveGiftNode"));
}

TEST_F(QuestPagesTest, AStageWithAnEmptyRewardCellShowsTheGroupOfOneReward) {
  // The table is replaced before the page opens. Its only row is stage 2 with nothing in the
  // reward cell.
  replaceTable("questStep.txt", "2|\n");
  openQuests();
  tap("onReceiveGift");
  EXPECT_TRUE(isShown("mRewardNode1"));
  EXPECT_FALSE(isShown("mRewardNode2"));
  EXPECT_FALSE(isShown("mRewardNode3"));
  // The group for one reward is the fallback, but its slot stays hidden because there is nothing
  // to put in it.
  EXPECT_FALSE(isShown("mReward1-1"));
}

TEST_F(QuestPagesTest, OneRowIsOpenAndEachTabListsItsQuestsOnce) {
  openQuests();
  tap("onGetIn", "NewPeopleTeakContent2", 2);
  // A single element means that opening another row has closed the one that was open.
  EXPECT_THAT(column("mTaskName", "NewPeopleTeakContent1"), ElementsAre("Into the Fire"));
  EXPECT_THAT(column("mTaskText", "NewPeopleTeakContent1"), ElementsAre("3/5"));

  // Going back and forth must rebuild the list, not append to it, or the five rows would be
  // doubled.
  play("tap onCompleted\ntap onUnfinished\ntap onCompleted");
  EXPECT_EQ(rowCount("NewPeopleTeakContent3"), 5);
  tap("onUnfinished");
  EXPECT_THAT(column("mTaskName", "NewPeopleTeakContent1"), ElementsAre("At the Anvil"));
  EXPECT_EQ(rowCount("NewPeopleTeakContent2"), 5);
}

TEST_F(QuestPagesTest, GoLeadsToTheQuestOnceTheLevelAllows) {
  openQuests();
  listQuests("questList { id: 7 questState: 1 }");
  tap("onGoTo");
  EXPECT_THAT(pages(), ElementsAre("BattlePage", "MeltPage"));

  // Leaves the battle page first, so that arriving there at the end proves the jump.
  play("change MainScenePage");
  openQuests();
  listQuests("questList { id: 11 questState: 1 }");
  // Level 19 is one short: the message appears and the quest page stays. Level 20 is already
  // enough.
  pushHero("itemId: 1 prof: 1 level: 19");
  tap("onGoTo");
  EXPECT_THAT(floats(), Contains("This opens at level 20."));
  EXPECT_EQ(topPage(), "AchievementPage");
  pushHero("itemId: 1 prof: 1 level: 20");
  tap("onGoTo");
  EXPECT_THAT(pages(), ElementsAre("BattlePage"));
}

}  // namespace
