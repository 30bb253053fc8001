// The sample world: every table loads, and whatever a row points to exists.
#include <set>

#include "config/ActivityTables.h"
#include "config/ConfigCheck.h"
#include "config/ConfigTest.h"
#include "config/CrossServerTables.h"
#include "config/EquipTables.h"
#include "config/GameConfig.h"
#include "config/GuildTables.h"
#include "config/ItemTables.h"
#include "config/MercenaryTables.h"
#include "config/QuestTables.h"
#include "config/ResManagerForScript.h"
#include "config/ResourceTables.h"
#include "config/RoleTables.h"
#include "config/SkillTables.h"
#include "config/StageTables.h"
#include "host/services/TableReaderManager.h"
#include "protobuf/Const_pb.h"

namespace {

using namespace ConfigManager;
using namespace ResManagerForScript;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Every lookup that misses is an error, which fails the test at its end.
class World : public ConfigTest {
 protected:
  World() : ConfigTest({.content = RPG_CONTENT_DIR, .noSample = true}) {}
  // Taking the errors empties the list, so a test that provokes some must take them itself before
  // it ends.
  void TearDown() override { EXPECT_THAT(errors(), IsEmpty()); }

  // An empty entry, such as "0" for no contents, names nothing and is shown as nothing.
  void resolve(const Reward& reward) {
    // The result is dropped on purpose; the call is made for the error it reports when the record
    // is missing.
    if (!reward.isEmpty()) getResInfoByTypeAndId(game, reward);
  }
  void resolve(const Rewards& rewards) { getResStr(game, rewards); }

  // Columns are pointers to members, and the fold resolves them one after another for a row.
  // Overloading on the member's type lets single rewards and lists be mixed in one call.
  template <class Row, class... Columns>
  void resolveColumns(const Table<Row>& table, Columns... columns) {
    for (const Row& row : table) (resolve(row.*columns), ...);
  }

  // 0 stands for none.
  template <class Row>
  void expectRows(const Table<Row>& table, const std::vector<int>& ids) {
    for (const int id : ids) {
      // lookup and not find, because find would pass over a missing row in silence.
      if (id != 0) table.lookup(id);
    }
  }

  template <class Row>
  void expectNoGaps(const Table<Row>& table) {
    // With ids 1, 2 and 4 the size is 3, so the lookup of 3 misses. If none misses, the ids are
    // exactly 1 to the size.
    for (int id = 1; id <= table.size(); ++id) table.lookup(id);
  }
};

// Nothing is asserted here; faults are collected as errors and fail in TearDown.
TEST_F(World, EveryTableLoads) { checkAllConfigFile(game); }

TEST_F(World, EveryRewardAndPriceNamesAResource) {
  resolveColumns(getItemCfg(game), &ItemRow::levelUpCost);
  resolveColumns(getEquipCfg(game), &EquipRow::punchConsume, &EquipRow::evolutionStuff);
  resolveColumns(getSkillEnhanceCfg(game), &SkillEnhanceRow::costItem);
  resolveColumns(getRewardCfg(game), &RewardRow::rewardItems);
  resolveColumns(getConsumeCfg(game), &ConsumeRow::consumeItems);
  resolveColumns(getEliteMapCfg(game), &EliteMapRow::rewardItem);
  resolveColumns(getMultiEliteCfg(game), &MultiEliteRow::reward);
  resolveColumns(getABBetCfg(game), &ABBetRow::winReward, &ABBetRow::failReward);
  resolveColumns(getABRankRewardCfg(game), &ABRankRewardRow::reward);
  resolveColumns(getWorshipCfg(game), &CSWorshipRow::worshipCost);
  resolveColumns(getAchievementCfg(game), &AchievementRow::reward);
  resolveColumns(getAchievementStepRewardCfg(game), &AchievementStepRow::reward);
  resolveColumns(getFindTreasureCfg(game), &FindTreasureRow::reward);
  resolveColumns(getLuckyBoxCfg(game), &PrizeRow::items);
  resolveColumns(getRouletteCfg(game), &RouletteRow::items);
  resolveColumns(getTribeAwardCfg(game), &TribeAwardRow::award);
  resolveColumns(getVipWelfareCfg(game), &VipWelfareRow::reward);
  resolveColumns(getRankGiftCfg(game), &RankGiftRow::rewards);
  for (const ItemRow& item : getItemCfg(game)) {
    // Pack entries wrap their reward, so they cannot be passed as a column.
    for (const PackEntry& entry : item.containItem) resolve(entry.reward);
  }
}

TEST_F(World, RowsPointToRowsThatExist) {
  const auto& monsters = getMonsterCfg(game);
  for (const auto& row : getRoleCfg(game)) expectRows(getSkillCfg(game), row.skills);
  for (const auto& row : monsters) expectRows(getSkillCfg(game), row.skills);
  // Single ids are wrapped in braces to fit the list parameter, and a 0 among them is skipped.
  for (const auto& row : getMapCfg(game)) expectRows(monsters, {row.bossId});
  for (const auto& row : getMultiEliteCfg(game)) expectRows(monsters, row.monsterId);
  for (const auto& row : getItemCfg(game)) expectRows(getItemCfg(game), {row.levelUpItem});
  for (const auto& row : getSuitShowCfg(game)) expectRows(getEquipCfg(game), row.equipIds);
  for (const auto& row : getGodlyEquipCanBuild(game)) expectRows(getEquipCfg(game), {row.equipId});
  for (const auto& row : getTimeLimitPurcgaseItem(game)) expectRows(getRewardCfg(game), {row.goodsId});
  for (const auto& row : getEliteMapCfg(game)) {
    expectRows(monsters, {row.monsterId, row.monster1, row.monster2, row.monster3});
    // These ids point back into the table being walked.
    expectRows(getEliteMapCfg(game), {row.nextMapId, row.dependMap});
  }
  for (const auto& row : getEquipCfg(game)) {
    expectRows(getEquipCfg(game), {row.evolutionId});
    expectRows(getSuitCfg(game), {row.suitId});
  }
  for (const auto& row : getSuitCfg(game)) {
    expectRows(getEquipCfg(game), row.equipIds);
    expectRows(getSuitAtrrCfg(game), row.attrIds);
  }
}

TEST_F(World, TheConstantsAgreeWithTheTables) {
  using namespace GameConfig;
  expectRows(getItemCfg(game), {ItemId::ChallengeTicket, ItemId::EnhanceElite, ItemId::GodlyEquipStone});
  // The braces hold an iterator pair, so the vector receives all the ids in between and not two
  // values.
  expectRows(getItemCfg(game), {SoulStoneIds.begin(), SoulStoneIds.end()});
  expectRows(getItemCfg(game), {WordExchangeConsume.begin(), WordExchangeConsume.end()});
  expectRows(getGodlyAttrCfg(game), {Part2GodlyAttr_1.begin(), Part2GodlyAttr_1.end()});
  expectRows(getGodlyAttrCfg(game), {Part2GodlyAttr_2.begin(), Part2GodlyAttr_2.end()});
  expectRows(getRewardCfg(game), {WordRecycleRewardId});
  for (const WordExchangeTier& tier : WordExchangeReward) expectRows(getRewardCfg(game), {tier.r});
  // There is no count to loop to, so the walk starts at 1 and ends at the first buff that does not
  // exist.
  for (int buff = 1; ABGuildBufferInfo(buff); ++buff) resolve(*ABGuildBufferInfo(buff));
  // An unknown spine gives an empty path instead of an error, so it needs a check of its own.
  for (const auto& row : getMonsterCfg(game)) EXPECT_NE(SpineAvatar(row.spineId), "") << row.id;
  // The highest map, multiplayer map and player level that the constants allow must have rows of
  // their own.
  expectRows(getMapCfg(game), {CurrentOpenMaxMap});
  expectRows(getMultiEliteCfg(game), {CurrentOpenMaxMultiMap});
  expectRows(getRoleLevelExpCfg(game), {LevelLimit::PlayerLevel});
}

TEST_F(World, TablesThatAreWalkedAsListsHaveNoGaps) {
  expectNoGaps(getPlayerTitleCfg(game));
  expectNoGaps(getRandomNameCfg(game));
  expectNoGaps(getMercenaryUpStepTable(game));
  expectNoGaps(getMapCfg(game));
  expectNoGaps(getRankGiftCfg(game));
}

// The first row of an id wins without a word, so one feature's template could hide another's.
TEST_F(World, NoTemplateIsDefinedTwice) {
  for (const char* file : {"FreeTypeFont.txt", "FightLogConfig.txt"}) {
    // Goes to the raw reader, because the loaded templates have already dropped the later rows of
    // an id.
    const TableReader& table = *host.tables().getTableReader(file);
    std::set<std::string> ids;
    // Row 0 is the heading.
    for (int row = 1; row < table.getLineCount(); ++row) {
      // second is false when the id was already in the set, and the message then tells where the
      // repeated row stands.
      EXPECT_TRUE(ids.insert(table.getData(row, 0)).second) << table.where(row);
    }
  }
}

TEST_F(World, ARecordComesFromTheTableOfItsMainType) {
  const ResInfoScript sword = getResInfoByTypeAndId(game, {Reward::kEquip, 601053, 2}).value();
  // FieldsAre matches the fields in declaration order and has to cover them all, so a field added
  // to ResInfoScript needs a matcher here too.
  EXPECT_THAT(sword, testing::FieldsAre("Fine Runic Sword", "Fine Runic Sword", 3, "icons/equip/blue_sword.png", 2,
                                        601053, Reward::kEquip, Const_pb::EQUIP, "Equipment"));
  EXPECT_EQ(getResInfoByTypeAndId(game, Reward::kRole, 7).value().quality, 4);

  // The caller gives the main type directly, so there is no type code to fill in and itemType
  // stays 0.
  const ResInfoScript essence = getResInfoByMainTypeAndId(game, Const_pb::TOOL, 60001).value();
  EXPECT_EQ(essence.describe, "Enhances equipment.");
  EXPECT_EQ(essence.itemType, 0);
  // A type code that belongs to no table still gives a record, with an empty name. It reports no
  // error either, or TearDown would fail.
  EXPECT_EQ(getResInfoByTypeAndId(game, 2000000000, 1).value().name, "");
}

TEST_F(World, ARewardWithoutARecordIsReportedAndLeftOut) {
  // The first entry has an unknown type and the third an item without a row. Both are left out
  // together with their commas, and the others show the name, an x and the count.
  EXPECT_EQ(getResStr(game, {{7, 1, 1}, {30000, 60001, 3}, {30000, 5, 1}, {10000, 1002, 100}}),
            "Enhance Essencex3,Coinsx100");
  // Also empties the list, without which TearDown would fail on these two expected errors.
  EXPECT_THAT(errors(), ElementsAre(HasSubstr("type is error"), "itemCfg[resId] nil 5"));
}

}  // namespace
