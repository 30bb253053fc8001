/*
 * Drives the hero's and the mercenaries' skill pages as a player would, with taps on named buttons
 * and packets pushed from the server, and then checks what is shown and what is sent. The
 * fixture's helpers push role and skill records and open the pages. A test first brings the
 * records into the state it needs, then taps, then reads requests with sent() or messages with
 * floats(). Both also serve to drop what earlier steps left, so the order of these calls matters.
 */
#include "skill/ReplaceSkillPage.h"
#include "skill/SEConfig.h"
#include "skill/SEManager.h"
#include "support/ClientTest.h"

namespace {

class SkillPagesTest : public ClientTest {
 protected:
  // With keys shown, a text reads as its key and arguments, such as "@OpenLevel(15)", so that the
  // checks don't depend on wording. A test that checks the words turns this off.
  SkillPagesTest() { options.showKeys = true; }

  void openSkillPage() {
    tap("onSkillPageBtn");
    // Drops the requests that led here, so that a test's next sent() holds only what its own taps
    // cause.
    sent();
  }

  void choose(int row) { tap("onChoiceBtn", "SkillContent", row); }
  Strings carried() { return column("mSkillName", "SkillOpenContent"); }

  void setHero(const std::string& fields) { pushHero("itemId: 1 prof: 1 " + fields); }

  void setCleave(const std::string& fields) {
    push(ZQ_pb::SKILL_INFO_SYNC_S, "skillInfos { roleId: 1 id: 3 itemId: 103 " + fields + " }");
  }

  void openSpecialty() {
    push(ZQ_pb::SKILL_ENHANCE_OPEN_STATE_S, "isOpen: true");
    openSkillPage();
    tap("onSkillspecialty");
  }
};

TEST_F(SkillPagesTest, ABagShowsOpenEmptyAndClosedSlotsAndMovesASkillUp) {
  openSkillPage();
  tap("onDefenseSkill");
  EXPECT_FALSE(node("mMobile", "SkillOpenContent", 1).enabled);
  // Rows count from one here but orders in the request count from zero: moving row 3 up to row 2
  // is srcOrder 2 and dstOrder 1.
  tap("onMobile", "SkillOpenContent", 3);
  EXPECT_THAT(sent(), ElementsAre("SKILL_CHANGE_ORDER_C roleId: 1 skillId: 1 srcOrder: 2 dstOrder: 1 skillBagId: 3"));
  EXPECT_THAT(carried(), ElementsAre("Shield Wall", "Heavy Blow", "Second Wind", "Cleave"));

  play("tap onMainPageBtn");
  // In a bag, 5 is a skill and 0 an open slot with nothing in it. The two slots that aren't listed
  // are closed, and show the levels that open them.
  push(ZQ_pb::SKILL_BAG_S, "roleId: 1 skillId3: [5, 0]");
  openSkillPage();
  EXPECT_THAT(carried(), ElementsAre("Rend"));
  EXPECT_EQ(rowCount("SkillEmptyContent"), 1);
  EXPECT_THAT(column("mOpenLevel", "SkillNotOpenContent"), ElementsAre("@OpenLevel(15)", "@OpenLevel(30)"));
}

TEST_F(SkillPagesTest, TheChooserSavesKeptSkillsFirstAndOnlyTheHerosOwn) {
  // This record belongs to role 2. Its id 99 must not turn up in the hero's request below.
  push(ZQ_pb::SKILL_INFO_SYNC_S, "skillInfos { roleId: 2 id: 99 itemId: 102 }");
  openSkillPage();
  tap("onReplaceSkill");
  // Choosing row 2 takes the last free place, so row 3 can't be chosen until row 4 is given up.
  // The request then lists the kept skills 1 and 6, the new skill 2, and 0 for the slot that stays
  // empty.
  choose(2);
  EXPECT_FALSE(node("mMenu", "SkillContent", 3).enabled);
  choose(4);
  EXPECT_TRUE(node("mMenu", "SkillContent", 3).enabled);
  tap("onPreservation");
  EXPECT_THAT(sent(),
              ElementsAre("ROLE_CARRY_SKILL_C roleId: 1 skillId: 1 skillId: 6 skillId: 2 skillId: 0 skillBagId: 2"));
  EXPECT_EQ(topPage(), "SkillPage");
}

TEST_F(SkillPagesTest, ASkillWithoutARowForItsLevelShowsNoCost) {
  // No row exists for level 99, so row 3 has an empty cost, while row 4 still shows its own.
  setCleave("skillLevel: 99");
  openSkillPage();
  tap("onReplaceSkill");
  EXPECT_EQ(node("mConsumptionMp", "SkillContent", 3).text, "");
  EXPECT_EQ(node("mConsumptionMp", "SkillContent", 4).text, "50");
}

TEST_F(SkillPagesTest, AMercenarySavesItsOwnSlotsAndNothingWithoutThem) {
  play("tap onMercenaryPageBtn\ntap onSkillHand3\ntap onReplace");
  EXPECT_EQ(node("mLevelLimit", "SkillContent", 4).text, "@MercenarySkillOpenAtLevel(8)");
  EXPECT_FALSE(node("mChoiceBtnNode", "SkillContent", 4).visible);
  choose(3);
  sent();
  tap("onPreservation");
  EXPECT_THAT(sent(), ElementsAre("ROLE_CARRY_SKILL_C roleId: 2 skillId: 21 skillId: 22 skillId: 23 skillBagId: 1"));
  EXPECT_EQ(node("mSkillHandPic3").image, "icons/skill/bronze_shield.png");

  tap("onReplaceSkill");
  EXPECT_EQ(topPage(), "ReplaceMercenarySkillPage");
  tap("onCancel");

  // Role 77 has no slots to save, so the page must open and take the tap without sending a
  // request.
  ReplaceMercenarySkillPage_setBagId(game(), 77, 0);
  play("open ReplaceMercenarySkillPage\ntap onPreservation");
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(SkillPagesTest, TheSettingPicksTheSwipedPage) {
  // A value other than "0" or "1" also picks the swiped page.
  const std::pair<const char*, bool> cases[] = {{"1", true}, {"0", false}, {"yes", true}};
  for (const auto& [value, swiped] : cases) {
    // Leaves the skill page first, so that each round opens it anew under the setting just pushed.
    tap("onMainPageBtn");
    push(ZQ_pb::CLIENT_SETTING_PUSH, std::string("params { key: 'IsUseNewSkillPage' value: '") + value + "' }");
    openSkillPage();
    EXPECT_EQ(rowCount("BackpackContent") > 0, swiped) << value;
  }

  // The last round left the swiped page open. A drag to the left brings the defense bag into view,
  // and the chooser opened from there must save to that bag, number 3.
  play("drag 560 500 60 500\nwait 0.5");
  EXPECT_TRUE(node("mDefenseSkill").selected);
  play("tap onReplaceSkill\ntap onPreservation");
  EXPECT_THAT(sent(), Contains(HasSubstr("skillBagId: 3")));

  // The second push falls into the pause after the first, and must not be lost.
  wait(0.5);
  push(ZQ_pb::SKILL_BAG_S, "roleId: 1 skillId3: [5]");
  push(ZQ_pb::SKILL_BAG_S, "roleId: 1 skillId3: [8]");
  // The first push is shown at once. The second waits out the pause and replaces it within 0.2
  // seconds.
  EXPECT_THAT(shownText(), HasSubstr("Rend"));
  wait(0.2);
  EXPECT_THAT(shownText(), HasSubstr("Earthbreaker"));
}

TEST_F(SkillPagesTest, TheSpecialtyNeedsItsLevelAndItsBooks) {
  setHero("level: 54");
  openSkillPage();
  EXPECT_FALSE(isShown("mSkillPoint"));
  tap("onSkillspecialty");
  EXPECT_THAT(floats(), ElementsAre("@SEOpenLevelLimit(55)"));

  setHero("level: 55");
  // The page is still open from level 54, so the mark must appear through the role sync alone.
  EXPECT_TRUE(isShown("mSkillPoint"));
  push(ZQ_pb::ITEM_INFO_SYNC_S, "itemInfos { id: 38 itemId: 90007 count: 4 status: 0 }");
  tap("onSkillspecialty");
  EXPECT_EQ(textOf("mGoodsNum01"), "4/5");
  EXPECT_THAT(textOf("mSkillSpecialtyTex"), HasSubstr("101%"));
  // With four books of the five needed, confirming must send no request to open the specialty.
  play("tap onConfirmation\ntap onCancel");
  EXPECT_THAT(sent(), Not(Contains("SKILL_ENHANCE_OPEN_C")));

  push(ZQ_pb::ITEM_INFO_SYNC_S, "itemInfos { id: 38 itemId: 90007 count: 5 status: 0 }");
  play("tap onConfirmation\nwait 2");
  EXPECT_THAT(pages(), ElementsAre("BattlePage", "SEMainPage"));
  tap("onClose");
  EXPECT_THAT(pages(), ElementsAre("BattlePage"));
  openSkillPage();
  EXPECT_FALSE(isShown("mSkillPoint"));

  // The specialty was opened by the first player, and another account must not inherit that.
  play("relogin other");
  EXPECT_FALSE(game().use<SEManager>().isOpen(1));
}

TEST_F(SkillPagesTest, ASuitLendsLevelsThatDoNotCountAsTheSkillsOwn) {
  std::string suit;
  // Makes one piece for each of the parts 4 to 9. Part 4, for example, gets id 5004 and row
  // 601046, and the hero's equips then refer to both numbers.
  for (int part = 4; part <= 9; ++part) {
    const std::string id = std::to_string(5000 + part);
    const std::string row = std::to_string(601006 + part * 10);
    push(ZQ_pb::EQUIP_INFO_SYNC_S, "equipInfos { id: " + id + " equipId: " + row + " }");
    suit += " equips { part: " + std::to_string(part) + " equipId: " + id + " equipItemId: " + row + " }";
  }
  setHero("level: 60" + suit);
  openSpecialty();
  EXPECT_EQ(textOf("mSELevelNum"), "Lv.6");
  EXPECT_THAT(column("mSkillPicLV", "SkillSpecialtyContent"), ElementsAre("Lv.2", "Lv.2", "Lv.1", "@SENoLearn"));
  // The lent level stands apart as +1 in row 1 and isn't folded into the level beside it.
  EXPECT_THAT(column("mTempLv", "SkillSpecialtyContent"), ElementsAre("+1", "", "", ""));
  tap("onUpgrade", "SkillSpecialtyContent", 1);
  EXPECT_EQ(textOf("mExperienceNum"), "620/900");
  EXPECT_THAT(textOf("mEvolutionTex"), HasSubstr("140%"));
}

TEST_F(SkillPagesTest, AnEvolutionAsksFirstAndSpendsNoMoreThanTheLevelNeeds) {
  options.showKeys = false;
  openSpecialty();
  EXPECT_EQ(node("mUpgrade", "SkillSpecialtyContent", 3).image, SEConfig::SEChange);
  tap("onUpgrade", "SkillSpecialtyContent", 3);
  tap("onThreeMaterialBtn02");
  EXPECT_EQ(textOf("mIgnoreTen"), "Use All");
  tap("onUpgradeTen");
  EXPECT_THAT(shownText(), StartsWith("Evolve Skill\nGreater Cleave"));
  // The first confirmation only leads to a second question, which names the count. Nothing may be
  // sent until that one is confirmed too.
  play("tap onConfirmation\nwait 0.3");
  EXPECT_THAT(shownText(), HasSubstr("3?"));
  EXPECT_THAT(sent(), IsEmpty());
  tap("onConfirmation");
  // "Use All" is limited to what the level takes, here three items.
  EXPECT_THAT(sent(), ElementsAre("SKILL_LEVELUP_C skillId: 103 itemId: 90008 itemCount: 3"));

  EXPECT_EQ(textOf("mLevelNum1"), "2");
  tap("onClose");
  EXPECT_EQ(textOf("mSELevelNum"), "Lv.7");
  EXPECT_EQ(node("mUpgrade", "SkillSpecialtyContent", 3).image, SEConfig::SEUp);
}

TEST_F(SkillPagesTest, ALevelThatTakesNoItemShowsNoSlot) {
  // Must come before the page opens, as row 1 of the list has to be skill 105.
  replaceTable("SkillOrder.txt", "1|105|1\n");
  push(ZQ_pb::SKILL_INFO_SYNC_S, "skillInfos { roleId: 1 id: 5 itemId: 105 skillLevel: 1 }");
  openSpecialty();
  tap("onUpgrade", "SkillSpecialtyContent", 1);
  for (const char* set : {"mSkillNode1", "mSkillNode2", "mSkillNode3"}) EXPECT_FALSE(isShown(set)) << set;
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(SkillPagesTest, TheFirstUnmetRequirementRefusesALevel) {
  openSpecialty();
  tap("onUpgrade", "SkillSpecialtyContent", 3);
  // Taps and takes the messages, so each call returns only the refusal of its own tap.
  const auto refusal = [this] {
    tap("onUpgrade");
    return floats();
  };
  // The states below are met in the order of the checks: the highest level, the hero's level, the
  // skill levels, and last the items. Each step clears the refusal before it, so the next one
  // shows.
  setCleave("skillLevel: 8");
  EXPECT_THAT(refusal(), ElementsAre("@SEMaxLevelLimit"));
  setCleave("skillLevel: 4");
  EXPECT_THAT(refusal(), ElementsAre("@SELevelNotEnough(63)"));
  setHero("level: 63");
  // Drops any message that the new hero level raised itself, so that the next check sees the
  // refusal alone.
  floats();
  EXPECT_THAT(refusal(), ElementsAre("@SESkillLevelNotEnough"));
  setCleave("skillLevel: 2");
  push(ZQ_pb::ITEM_INFO_SYNC_S, "itemInfos { id: 38 itemId: 90007 count: 0 status: 0 }");
  EXPECT_THAT(refusal(), ElementsAre("@SEItemNotEnough"));
  EXPECT_THAT(sent(), IsEmpty());
}

}  // namespace
