
/*
 * Checks the equipment store, the notice dots, the godly rules, the costs, the candidate lists and
 * the texts against a sample hero. The fixture tests push server messages through sync and
 * consume, then read the result back from equips() or from the screen, while the godly rules are
 * tested on bare structs with no client. Steps inside a test build on one another, so moving or
 * dropping a push changes what later lines expect. The absolute counts and ids come from the
 * sample data and have to follow it when it changes.
 */
#include "config/EquipManager.h"
#include "equip/EquipCosts.h"
#include "equip/EquipDescription.h"
#include "equip/EquipLists.h"
#include "equip/EquipOprHelper.h"
#include "equip/EquipTest.h"
#include "equip/WearRules.h"
#include "protobuf/Const_pb.h"
#include "protobuf/Equip.pb.h"

namespace {

using namespace Const_pb;
using EquipLists::Choice;

// Passed as the second argument of isPartNeedNotice to ask about one mercenary; without that
// argument the question is about the hero.
constexpr int64_t kBrannoc = 2;
constexpr int64_t kSylwen = 3;
constexpr int64_t kOrrin = 4;

// A star of 0 also zeroes the attribute id, so the attribute is absent rather than present at star
// 0: godly(3, 0) has 1001 at star 3 and no second attribute.
UserEquip godly(int firstStar, int secondStar, int equipId = 600025) {
  return {.equipId = equipId,
          .firstGodly = {firstStar ? 1001 : 0, firstStar},
          .secondGodly = {secondStar ? 2005 : 0, secondStar}};
}

class EquipStore : public EquipTest {
 protected:
  // The id must already be in the store, because the result of find is dereferenced directly.
  std::string describe(int id, EquipForm form, EquipDescription::Owner owner = {}) {
    return EquipDescription::getDesciptionWithEquipInfo(game(), *equips().find(PieceId{id}), form, owner);
  }
};

TEST_F(EquipStore, TheFirstLoadSortsWornFromBaggedAndRaisesNoDot) {
  // countEquipAll leaves worn pieces out, so these 26 come on top of the 16 under Dress. Wearing a
  // piece lowers this count, as the bag dot test below shows.
  EXPECT_EQ(equips().countEquipAll(), 26);
  EXPECT_EQ(equips().getEquipIdsByClass(EquipClass::Dress).size(), 16U);
  EXPECT_EQ(equips().getEquipIdsByClass(EquipClass::Part, RING), ids({2007, 2015, 2018, 2019}));
  EXPECT_EQ(equips().countEquipGodly(), 5);
  EXPECT_EQ(equips().countEquipWithQuality(BLUE) - equips().countEquipForBatchSell(BLUE), 1) << "one holds a gem";
  EXPECT_FALSE(equips().isPartNeedNotice(WEAPON1));
  EXPECT_EQ(equips().getDressedRoleName(PieceId{1105}), "Brannoc");
  EXPECT_EQ(equips().getDressedSuitAttrs(), (std::vector{1, 3}));
}

TEST_F(EquipStore, AnUpdateRefilesAndADeletionLeavesEveryClass) {
  // The id is already stored, so this replaces the piece: it moves from white to orange and, now
  // having a godly attribute, raises the godly count from 5 to 6.
  sync("id: 2011 equipId: 400015 godlyAttrId: 1002");
  EXPECT_THAT(equips().getEquipIdsByClass(EquipClass::Quality, WHITE), Not(Contains(PieceId{2011})));
  EXPECT_THAT(equips().getEquipIdsByClass(EquipClass::Quality, ORANGE), Contains(PieceId{2011}));
  EXPECT_EQ(equips().countEquipGodly(), 6);

  // 2011 lies in the bag but 1005 is worn, so two deletions lower the bag count by just one, from
  // 26 to 25.
  consume(2011);
  consume(1005);
  EXPECT_EQ(equips().countEquipAll(), 25);
  EXPECT_THAT(equips().getEquipIdsByClass(EquipClass::Dress), Not(Contains(PieceId{1005})));
}

TEST_F(EquipStore, TheBagDotCountsOnlyWhatIsNotWorn) {
  // 26 pieces fill 26 places and raise the dot. Wearing 2001 leaves 25 and clears it, and the swap
  // that follows puts 2001 back as 2005 leaves, so the count stays at 25.
  push(ZQ_pb::STATE_INFO_SYNC_S, "currentEquipBagSize: 26");
  EXPECT_TRUE(isShown("mBackpackPagePoint"));
  push(ZQ_pb::EQUIP_DRESS_S, "onEquipId: 2001");
  EXPECT_FALSE(isShown("mBackpackPagePoint"));
  push(ZQ_pb::EQUIP_DRESS_S, "onEquipId: 2005 offEquipId: 2001");
  EXPECT_EQ(equips().countEquipAll(), 25);
}

TEST_F(EquipStore, TheHerosDotFollowsTheBestSyncedPiece) {
  sync("id: 9000 equipId: 600015 score: 796");
  EXPECT_FALSE(equips().isPartNeedNotice(HELMET)) << "only as good as the worn one";
  sync("id: 9001 equipId: 800015 score: 5000");
  EXPECT_FALSE(equips().isPartNeedNotice(HELMET)) << "far above the hero's level";

  // Two better helmets arrive, then 9000 drops to 10 and 9003 goes. The dot must survive both,
  // since 9002 with 900 still beats the worn 796.
  sync("id: 9002 equipId: 600015 score: 900");
  sync("id: 9003 equipId: 600015 score: 800");
  sync("id: 9004 equipId: 600085 score: 900");
  sync("id: 9000 equipId: 600015 score: 10");
  consume(9003);
  EXPECT_TRUE(equips().isPartNeedNotice(HELMET));

  // With 9002 gone, the helmets left are 9000 with a score of 10 and 9001, which is above the
  // hero's level. Cancelling the belt must not clear the page dot that the boots hold up.
  consume(9002);
  equips().cancelNotice(BELT);
  EXPECT_FALSE(equips().isPartNeedNotice(HELMET));
  EXPECT_TRUE(isShown("mEquipmentPagePoint")) << "the boots are still better";
  // This updates the worn boots themselves: 901 now beats the 900 of piece 9004.
  sync("id: 1008 equipId: 600083 score: 901");
  EXPECT_FALSE(isShown("mEquipmentPagePoint")) << "the worn boots have overtaken them";
}

TEST_F(EquipStore, MercenariesGetDotsForTheirOwnPartsAndProfessions) {
  sync("id: 9000 equipId: 600025 score: 9000");
  EXPECT_FALSE(isShown("mMercenaryPagePoint")) << "they wear no rings";

  sync("id: 9001 equipId: 602055 score: 9000");
  EXPECT_TRUE(equips().isPartNeedNotice(WEAPON1, kSylwen));
  EXPECT_FALSE(equips().isPartNeedNotice(WEAPON1, kBrannoc));
  EXPECT_FALSE(equips().isPartNeedNotice(WEAPON1));

  // A score of 1 is enough for an empty slot, as there is nothing to beat.
  sync("id: 9002 equipId: 600041 score: 1");
  EXPECT_TRUE(equips().isPartNeedNotice(CUIRASS, kOrrin)) << "he wears none";
  EXPECT_FALSE(equips().isPartNeedNotice(CUIRASS, kBrannoc));

  sync("id: 1107 equipId: 400073 score: 9000");
  EXPECT_FALSE(equips().isPartNeedNotice(LEGGUARD)) << "Brannoc wears that one";

  // The new login rebuilds the store, so the pieces synced above are gone and the count is back at
  // 26.
  play("relogin same");
  EXPECT_FALSE(isShown("mMercenaryPagePoint"));
  EXPECT_EQ(equips().countEquipAll(), 26);
}

TEST(GodlyRules, FollowFromTheTwoAttributes) {
  struct Case {
    UserEquip piece;
    bool eatsFirst, eatsSecond, eatsBoth;
    std::optional<GodlyPos> lacks;
    const char* glow;
  };
  // A piece can take an attribute if it has that attribute below star 15. Fodder with both needs
  // room in both, so {15, 3} takes second-only fodder but not double fodder. The glow depends on
  // which attributes are present, not on their stars.
  const Case cases[] = {
      {godly(3, 0), true, false, false, GodlyPos::second, "GodlyGlowFirst"},
      {godly(0, 3), false, true, false, GodlyPos::first, "GodlyGlowSecond"},
      {godly(3, 3), true, true, true, {}, "GodlyGlowDouble"},
      {godly(15, 3), false, true, false, {}, "GodlyGlowDouble"},
      {godly(15, 15), false, false, false, {}, "GodlyGlowDouble"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(c.piece.canSwallow(), c.eatsFirst || c.eatsSecond);
    // The call is made on the fodder, and the piece that eats it is the argument.
    EXPECT_EQ(godly(1, 0).isSwallowable(c.piece), c.eatsFirst);
    EXPECT_EQ(godly(0, 1).isSwallowable(c.piece), c.eatsSecond);
    EXPECT_EQ(godly(1, 1).isSwallowable(c.piece), c.eatsBoth);
    EXPECT_EQ(c.piece.canCompound(), c.lacks);
    EXPECT_EQ(c.piece.getGodlyAni(), c.glow);
  }
}

TEST_F(EquipStore, CostsAreTheServersSums) {
  using namespace EquipCosts;
  // Stars 1 and 2 take 2 and 6 experience, or 3 and 9 for the second attribute. A ring weighs 1.
  const UserEquip ring40 = godly(3, 0, 400025);
  const UserEquip double40 = godly(3, 2, 400025);
  const UserEquip ring60 = godly(0, 3);
  EXPECT_EQ(getItemNeedForEnhance(game(), {.equipId = 600043, .strength = 3}), 39) << "7 x 1.5 x 2.5 x 1.5";
  EXPECT_EQ(getItemNeedForEnhance(game(), {.equipId = 600043, .strength = 15}), 0);
  // The squares differ by 3721 - 1681 = 2040; times 120 and 9, the square of 3 stars, that is
  // 2203200, plus the flat 10000. With stars 3 and 2 the squares add up to 13.
  EXPECT_EQ(getExtendCoinCost(game(), ring40, ring60), (61 * 61 - 41 * 41) * 120 * 9 + 10000);
  EXPECT_EQ(getExtendCoinCost(game(), double40, ring60), (61 * 61 - 41 * 41) * 120 * (9 + 4) + 20000);
  // With the pieces swapped the level term drops out instead of turning negative, and the flat
  // part remains.
  EXPECT_EQ(getExtendCoinCost(game(), ring60, ring40), 20000);
  EXPECT_EQ(getCompoundCost(game(), ring60, ring40).coins, 100 * 13 * 41 * 41);

  const ExpStone dust{18, 60009};
  const double dustExp = getGodlyTotalExp(game(), Fodder{dust}).second;
  // If the dust were worth nothing, the sum below would pass without showing that stones count.
  ASSERT_GT(dustExp, 0);
  // Piece 2019 is worth 2 and each of the two equal stones dustExp, which gives 2 + 2 * dustExp;
  // 404 adds nothing.
  const std::vector<Fodder> meal{PieceId{2019}, dust, dust, PieceId{404}};
  EXPECT_EQ(getSwallowCost(game(), meal, ring60).coins, 100 * (2 + 2 * dustExp) * 61 * 61);
}

TEST_F(EquipStore, EachOperationHasItsOwnCandidates) {
  const PieceIds byHand = EquipLists::getEquipIdsForSmelt(game(), Choice::byHand);
  const PieceIds automatic = EquipLists::getEquipIdsForSmelt(game(), Choice::automatic);
  EXPECT_EQ(byHand.size(), 17U) << "neither godly nor of a suit";
  EXPECT_EQ(automatic.size(), 16U) << "nor holding a gem";
  EXPECT_EQ(automatic.front(), PieceId{2013});
  EXPECT_EQ(automatic.back(), PieceId{2001});

  EXPECT_EQ(EquipLists::getEquipIdsForDress(game(), WEAPON1, WARRIOR), ids({2001, 2005, 2002}));
  // Worn pieces can be candidates too: 1008 is the pair of boots the hero wears.
  EXPECT_EQ(EquipLists::getEquipIdsForExtend(game(), PieceId{2020}), ids({2025, 1008, 2016, 2013}));
  EXPECT_EQ(EquipLists::getEquipIdsForCompound(game(), PieceId{2019}), ids({1002, 2018}));

  // Stones come before pieces, with one entry for each stone rather than one entry with a count.
  std::vector<Fodder> secondOnly(5, ExpStone{18, 60009});
  secondOnly.emplace_back(PieceId{2019});
  EXPECT_EQ(EquipLists::getEquipIdsForSwallow(game(), PieceId{1010}, Choice::byHand), secondOnly);
}

TEST_F(EquipStore, AStoneIsNeverSentAsThePieceOfTheSameNumber) {
  // Gives the store a piece 17, so that mistaking stone 17 for a piece would name a real one.
  // Stones go out by their second number, 60008, once for each use.
  sync("id: 17 equipId: 600025 godlyAttrId: 1001");
  const std::vector<Fodder> meal{ExpStone{17, 60008}, PieceId{2018}, ExpStone{17, 60008}};
  EquipOprHelper::swallowEquip(game(), PieceId{1002}, meal);
  EXPECT_THAT(
      sent(),
      ElementsAre(
          "EQUIP_SWALLOW_C equipId: 1002 swallowedEquipId: 2018 swallowedItemId: 60008 swallowedItemId: 60008"));
}

TEST_F(EquipStore, TheFullDescriptionHasSuitEffectsAndGems) {
  // Stars 10 and 4, on a hero whose least enhanced piece is +6.
  const std::string full = describe(1004, EquipForm::full);
  // Two of the six set pieces are worn, so the effect for 2 has the colour of a met condition and
  // the one for 4 does not. The least enhanced piece is +6, so +6 is active and +7 is shown as the
  // next step.
  for (const char* line : {"Bulwark Set (2/6)", "#74e08a\" size=\"17\">2 pieces", "#a3b0d2\" size=\"17\">4 pieces",
                           "Max HP +11.0%<", "All gear +6: Max HP +3.0%", "With all gear +7", "All gear +4",
                           "At star 5", "(Exalted)", "Ruby Lv.10 Strength +550", "#74e08a\">Warrior only"}) {
    EXPECT_THAT(full, HasSubstr(line));
  }
  EXPECT_THAT(describe(1004, EquipForm::brief), Not(testing::ContainsRegex("gear|Ruby")));
  EXPECT_THAT(describe(2018, EquipForm::full), Not(HasSubstr("gear"))) << "it lies in the bag";

  // For another player's piece the hero's own profession no longer meets the restriction, and
  // hints about next steps are left out.
  const std::string viewed = describe(1004, EquipForm::full, {.isViewingOther = true});
  EXPECT_THAT(viewed, HasSubstr("#ff7a70\">Warrior only"));
  EXPECT_THAT(viewed, Not(testing::ContainsRegex("With all|At star")));
}

TEST_F(EquipStore, TheShortDescriptionPairsSecondaryAttributes) {
  // Maximum and minimum damage stand apart and in reverse order, yet must merge into one 7-9 line.
  // The secondary attributes go two to a row, so the third starts a new row.
  const UserEquip piece{.equipId = 601054,
                        .attributes = {{1, MAXDMG, 9}, {2, 1, 12}, {2, 2, 123}, {2, 4, 5}, {1, MINDMG, 7}}};
  const std::string text = EquipDescription::getDesciptionWithEquipInfo(game(), piece, EquipForm::brief);
  EXPECT_THAT(
      text,
      testing::ContainsRegex(
          R"(Damage 7-9</font><br/><[^>]*>Strength \+12 {4}</font><[^>]*>Agility \+123 {4}</font><br/><[^>]*>Stamina)"));
}

TEST_F(EquipStore, CatalogueTextsUseEachAttributesUnit) {
  using namespace EquipManager;
  // The plain values grow by a tenth, 300 to 330 and 101 to 111, while 1250 is merely shown as
  // 12.5%. The zero armour entry is dropped along with its separator.
  const AttrRange attributes[] = {{1007, 300}, {1001, 1250}, {ARMOR, 0}, {ARMOR, 101}};
  EXPECT_EQ(getAttrLangStr(game(), attributes, "|", 2, GREEN), "Armour piercing +330|Coin find +12.5%|Armour +111");
  EXPECT_EQ(getGodlyAttr(game(), 600025, 3), "");
  EXPECT_THAT(getGodlyAttr(game(), 600025, 2), StartsWith("Coin find +0.5%\n"));
  EXPECT_EQ(getBattleAttrEffect(game(), ARMOR, 0), "0.0");
  EXPECT_FALSE(isDressableWithProfession(game(), 404, WARRIOR));

  // An amulet's 3072 hit points score 308, and its 256 extra points are shared among four attributes.
  const std::string amulet = getDesciptionWithEquipInfo(game(), getEquipCfgById(game(), 600106));
  // The score is 308 + 256 = 564, and each of the four attributes gets 256 / 4 = 64.
  for (const char* line : {"(0/4)", "Score 564", "HP +3072", "Intellect +64"}) EXPECT_THAT(amulet, HasSubstr(line));
}

}  // namespace
