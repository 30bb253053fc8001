/*
 * Drives the skill store through hero and skill pushes, and checks the bags it builds, the dot on
 * the skill tab and the record of which slots were seen. The hero push tells how many slots there
 * are, the bag push what lies in them. A new slot raises the dot, and hiding the notice writes the
 * slot's unlock level to the device's storage. Bags must have arrived before the growth of their
 * slots can be observed.
 */
#include "skill/SkillManager.h"

#include <fmt/core.h>

#include "host/services/UserDefault.h"
#include "player/RedNotice.h"
#include "player/UserInfo.h"
#include "support/ClientTest.h"

namespace {

class SkillManagerTest : public ClientTest {
 protected:
  SkillManagerTest() { options.noSample = true; }
  SkillManager& skills() { return game().use<SkillManager>(); }
  UserInfo& user() { return game().use<UserInfo>(); }
  bool isSeen(int unlockLevel) { return host().storage().getBoolForKey(user().skillSeenKey(unlockLevel)); }

  void pushSlots(int level, int slots) {
    std::string hero = fmt::format("level: {}", level);
    // An empty entry is enough for a slot; only their number matters here.
    for (int slot = 0; slot < slots; ++slot) hero += " skills { }";
    pushHero(hero);
  }

  void startWithTwoSlots() {
    pushSlots(13, 2);
    // Zero stands for an empty slot. The two slots match the hero pushed before.
    push(ZQ_pb::SKILL_BAG_S, "roleId: 1 skillId1: [1, 2] skillId2: [2, 0] skillId3: [0, 1]");
  }
};

TEST_F(SkillManagerTest, ANewSlotLightsTheTabUntilItIsSeen) {
  startWithTwoSlots();
  // A higher level alone lights nothing; the slot count has to grow too.
  pushSlots(14, 2);
  EXPECT_FALSE(isShown("mSkillPagePoint"));

  pushSlots(15, 3);
  EXPECT_TRUE(isShown("mSkillPagePoint"));
  // The third slot is added to the bags as an empty one: [1, 2] becomes [1, 2, 0], and [0, 1]
  // becomes [0, 1, 0].
  EXPECT_THAT(skills().getFightSkillList(), ElementsAre(1, 2, 0));
  EXPECT_THAT(skills().getEquipSkillListByRoleIdAndBagId(1, SkillManager::kDefenseBag), ElementsAre(0, 1, 0));
  EXPECT_FALSE(isSeen(15));

  // A further slot settles the pending one, so 15 is stored as seen. The new one is filed under
  // its unlock level 30, not under the hero's level 31.
  pushSlots(31, 4);
  EXPECT_TRUE(isSeen(15));
  EXPECT_FALSE(isSeen(30));
  PageManager::showRedNotice(game(), RedNotice::Skill, false);
  EXPECT_TRUE(isSeen(30));
  EXPECT_FALSE(isShown("mSkillPagePoint"));
}

TEST_F(SkillManagerTest, AResetLeavesAPendingSlotUnseenAndASeenOneStaysDark) {
  startWithTwoSlots();
  pushSlots(15, 3);
  // The reset puts out the dot without counting the slot as seen, so nothing is stored for 15.
  user().reset();
  EXPECT_FALSE(isShown("mSkillPagePoint"));
  EXPECT_FALSE(isSeen(15));

  // With 15 stored as seen, the same growth from two slots to three is still recorded in
  // skillUnlock but leaves the tab dark.
  host().storage().setBoolForKey(user().skillSeenKey(15), true);
  startWithTwoSlots();
  pushSlots(15, 3);
  EXPECT_FALSE(isShown("mSkillPagePoint"));
  EXPECT_EQ(user().skillUnlock.level, 15);
}

TEST_F(SkillManagerTest, AMercenarysBagGrowsWithItsStarsAndNeverShrinks) {
  startWithTwoSlots();
  // There is no bag for role 2 yet, and a refresh does not create one.
  skills().refreshMerSkillListBy(2, 5);
  EXPECT_THAT(skills().getEquipSkillListByRoleIdAndBagId(2, SkillManager::kArenaBag), IsEmpty());
  push(ZQ_pb::SKILL_BAG_S, "roleId: 2 skillId1: [21]");
  // Five stars widen [21] to three slots with zeros, and the refresh with 0 stars takes none away.
  skills().refreshMerSkillListBy(2, 5);
  skills().refreshMerSkillListBy(2, 0);
  EXPECT_THAT(skills().getMerEquipSkillListByMerId(2), ElementsAre(21, 0, 0));
  // The hero's own bag is untouched by the mercenary's growth.
  EXPECT_THAT(skills().getFightSkillList(), ElementsAre(1, 2));
}

TEST_F(SkillManagerTest, RecordsLeadToTheirRows) {
  push(ZQ_pb::SKILL_INFO_SYNC_S, R"(skillInfos { roleId: 1 id: 1 itemId: 101 skillLevel: 3 }
                                    skillInfos { roleId: 1 id: 2 itemId: 102 }
                                    skillInfos { roleId: 2 id: 3 itemId: 101 exp: 40 })");
  EXPECT_EQ(skills().getOpenSkillSizeByRoleId(1), 2);
  EXPECT_THAT(skills().getOpenSkillListByRoleId(9), IsEmpty());
  // Two records share itemId 101. The 40 comes from the one of role 2, as the other has no exp.
  EXPECT_EQ(skills().getSkillExpByItemId(101), 40);
  EXPECT_EQ(skills().getSkillInfoBySkillId(2).name, "Shield Wall");
  // The key is itemId * 10000 + level: 101 at level 3 gives 1010003. A record without a level
  // counts as level 1, and ids without a record give a row whose id is 0.
  const std::pair<int, int> keys[] = {{1, 1010003}, {2, 1020001}, {0, 0}, {99, 0}};
  for (const auto& [skillId, key] : keys) EXPECT_EQ(skills().getSkillInfoBySkillIdEx(skillId).id, key) << skillId;
}

}  // namespace
