// The loader and the resource catalogue, on tables that each test writes for itself.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "config/ActivityTables.h"
#include "config/ConfigCheck.h"
#include "config/ConfigTest.h"
#include "config/EquipManager.h"
#include "config/EquipTables.h"
#include "config/ItemTables.h"
#include "config/QuestTables.h"
#include "config/ResManagerForScript.h"
#include "config/ResourceTables.h"
#include "config/RoleTables.h"
#include "config/Templates.h"
#include "config/TextTables.h"
#include "host/services/CallLog.h"

namespace {

using namespace ConfigManager;
using namespace ResManagerForScript;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Gives a test a content folder of its own, in which only the layouts are the real ones.
struct ScratchFolder {
  ScratchFolder() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer and not a
    // literal.
    std::string name = testing::TempDir() + "tablesXXXXXX";
    folder = mkdtemp(name.data());
    std::filesystem::create_directory_symlink(RPG_CONTENT_DIR "/layouts", folder / "layouts");
  }
  // Removes the link to the layouts but does not follow it, so the real folder stays.
  ~ScratchFolder() { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
};

// The order of the bases matters: the folder must exist before ConfigTest builds the host on it,
// and is deleted only after the host is gone.
class Tables : protected ScratchFolder, public ConfigTest {
 protected:
  explicit Tables(std::map<std::string, std::string> settings = {})
      : ConfigTest({.content = folder, .settings = std::move(settings), .noSample = true}) {}

  // Cells are separated by "|".
  void write(const std::string& file, std::string rows) {
    std::ranges::replace(rows, '|', '\t');
    const std::filesystem::path path = folder / "tables" / file;
    // A name such as "help/A.txt" brings a subfolder with it.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "first\tsecond\n" << rows;
  }
};

TEST_F(Tables, RowsComeInKeyOrderAndTheLastOfAKeyWinsWhole) {
  // "007" reads as key 7 and replaces the earlier row 7 altogether, while the row whose key is no
  // number is skipped without an error.
  write("reward.txt", "7|1_2_3\nremark|1_1_1\n2|4_5_6\n007|7_8_9\n");
  const auto& table = getRewardCfg(game);
  ASSERT_EQ(table.size(), 2);
  EXPECT_EQ(table.begin()->id, 2);
  EXPECT_EQ(getRewardById(game, 7), (Rewards{{7, 8, 9}}));
  // The same address means that the second call got the table already loaded.
  EXPECT_EQ(&getRewardCfg(game), &table);
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(Tables, OtherKindsOfKey) {
  // Three ways to find a row: by its position counted from 1, so at(2) is the row with id 0; by
  // the second column, 2103; and by the first two columns joined, "12_3".
  write("VipWelfare.txt", "5|1_2_3\n0|4_5_6\n");
  write("godlyAttr.txt", "1|2103|5,10|60|30\n");
  write("equipStrengthRatio.txt", "12|3|2.5\n");
  EXPECT_EQ(getVipWelfareCfg(game).at(2).id, 0);
  EXPECT_THAT(getGodlyAttrCfg(game).at(2103).enhanceAttrs, ElementsAre(5, 10));
  EXPECT_EQ(getEquipEnhanceWeightCfg(game).at("12_3").weight, 2.5);
}

TEST_F(Tables, AMissingRowIsSilentReportedOrThrown) {
  write("consume.txt", "");
  const auto& table = getConsumeCfg(game);
  // find is silent and lookup reports, though both return null; at throws. The error checks in
  // between show which call reported.
  EXPECT_EQ(table.find(4), nullptr);
  EXPECT_THAT(getConsumeById(game, 4).items, IsEmpty());
  EXPECT_THAT(errors(), IsEmpty());
  EXPECT_EQ(table.lookup(4), nullptr);
  EXPECT_THAT(errors(), ElementsAre("consume.txt has no row 4"));
  EXPECT_THROW(table.at(4), ConfigError);
}

TEST_F(Tables, ABadCellIsReportedWithItsPlaceAndTheRestIsRead) {
  write("TribeAward.txt", "1|1_2_3|10|5\n2|1_x_3|ten|6\n");
  EXPECT_EQ(getTribeAwardCfg(game).at(2).score, 6);
  EXPECT_THAT(errors(), ElementsAre(HasSubstr("TribeAward.txt:3, column 2"), HasSubstr("TribeAward.txt:3, column 3")));
}

TEST_F(Tables, AFailedLoadKeepsNothing) {
  // The second row's reward lacks its count, which is fatal for this table, unlike a bad cell that
  // is merely reported.
  write("LuckyBox.txt", "1|1_2_3\n2|30000_60001\n");
  write("equipStrength.txt", "1\n");
  // The second round would succeed if the first had left a half-filled table behind.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT([&] { getLuckyBoxCfg(game); },
                ThrowsMessage<ConfigError>(AllOf(HasSubstr("LuckyBox.txt:3, column 2"), HasSubstr("is wrong"))));
    EXPECT_THROW(getEquipEnhanceAttrCfg(game), ConfigError);
    EXPECT_THAT([&] { getRoleCfg(game); }, ThrowsMessage<ConfigError>(HasSubstr("role.txt")));
  }
}

TEST_F(Tables, TheCheckGoesOnPastAFault) {
  // The folder holds no tables at all, so finding two of the missing files in the reports proves
  // that the check did not stop at the first.
  checkAllConfigFile(game);
  EXPECT_THAT(errors(), testing::IsSupersetOf({HasSubstr("role.txt"), HasSubstr("FightLogConfig.txt")}));
}

TEST_F(Tables, ColumnsWithFormatsOfTheirOwn) {
  // The five cells after "2,4" are attribute ids. "nil" and the empty cell are dropped, which
  // leaves 12, 7 and 30.
  write("Suit.txt", "5|First|1,2|2,4|12|nil||7|30|6\n5|Second|3|2|1|1|1|1|1|1\n");
  // In the pack entry the fourth number is the profession. The upgrade cost is a price text: 20000
  // becomes currency 1002, followed by two of item 1. From "5,1" the maximum is 5.
  write("item.txt", "1|Gem|2|0|0|0|0|40000_9_1_3|20000_1_2|50|2|0|0|0|0|gem.png|5,1|Shines\n");
  write("equip.txt",
        "1|1|Axe|Weapon|5|2|10|1,1001|0|0|0|103_5_8|axe.png||1|0|0|0|42\n"
        "2|1|Bow|Weapon|5|2|10|1|0|0|0||bow.png|0,10000_1002_9|1|0||0|0\n");

  const SuitRow& suit = getSuitCfg(game).at(5);
  EXPECT_EQ(suit.suitName, "First");
  EXPECT_THAT(suit.attrIds, ElementsAre(12, 7, 30));
  EXPECT_EQ(suit.maxNum, 6);

  const ItemRow& item = getItemCfg(game).at(1);
  EXPECT_EQ(item.containItem.at(0).profession, 3);
  EXPECT_EQ(item.levelUpCost, (Rewards{{10000, 1002, 20000}, {30000, 1, 2}}));
  EXPECT_EQ(item.levelUpCostMax, 5);
  EXPECT_EQ(item.description, "Shines");

  const EquipRow& equip = getEquipCfg(game).at(1);
  EXPECT_EQ(equip.equipAttr.at(0).maximum, 8);
  // An empty punch cell is still one empty entry, whereas an empty material cell gives an empty
  // list.
  EXPECT_THAT(equip.punchConsume, ElementsAre(Reward{}));
  EXPECT_THAT(equip.evolutionStuff, IsEmpty());
  EXPECT_EQ(equip.additionalAttr, 42);

  // An empty piece is no attribute, no material and a free gem slot.
  const EquipRow& bare = getEquipCfg(game).at(2);
  EXPECT_THAT(bare.equipAttr, IsEmpty());
  EXPECT_THAT(bare.evolutionStuff, IsEmpty());
  // Slots count from 1. In "0,10000_1002_9" the first is free and the second costs 9.
  EXPECT_EQ(EquipManager::getPunchConsume(game, 1, 1), std::nullopt);
  EXPECT_EQ(EquipManager::getPunchConsume(game, 2, 1), std::nullopt);
  EXPECT_EQ(EquipManager::getPunchConsume(game, 2, 2), (Reward{10000, 1002, 9}));
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(Tables, AnEmptyOrZeroRewardCellIsOneEmptyEntryThatCostsAndOffersNothing) {
  const std::vector<std::pair<std::string, Rewards>> cells{
      {"", {{}}}, {"0", {{}}}, {"1_2_3,4_5_6", {{1, 2, 3}, {4, 5, 6}}}};
  std::string stages;
  // Ids follow the order of the cells from 1, and the reading loop below counts the same way to
  // match them up again.
  for (int id = 1; const auto& [cell, rewards] : cells) stages += std::to_string(id++) + "|" + cell + "\n";
  write("questStep.txt", stages);
  write("reward.txt", "1|\n");
  write("consume.txt", "1|2|\n");

  for (int id = 1; const auto& [cell, rewards] : cells) {
    EXPECT_EQ(getAchievementStepRewardCfg(game).at(id++).reward, rewards) << cell;
  }
  // The stored list has one empty entry, but this reader must not offer it as a reward, nor may
  // the consume row below demand it as a cost.
  EXPECT_EQ(getFirstRewardById(game, 1), std::nullopt);
  const Consume cost = getConsumeById(game, 1);
  EXPECT_EQ(cost.type, Consume::kAnyOne);
  EXPECT_THAT(cost.items, IsEmpty());
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(Tables, RankGiftsAreSortedOntoTheirBoards) {
  // The second column picks the board: 1 is arena, 2 is level, and the row with 3 lands on
  // neither. Rows are written out of order to show that a board is sorted by id. The boards point
  // into the table itself, hence the comparison with find.
  write("rankGift.txt", "3|1|2nd|\n1|1|1st|\n2|2|1st|\n4|3|1st|\n");
  const RankGiftTable& gifts = getRankGiftCfg(game);
  EXPECT_THAT(gifts.arena, ElementsAre(gifts.find(1), gifts.find(3)));
  EXPECT_THAT(gifts.level, ElementsAre(gifts.find(2)));
}

TEST_F(Tables, EachHelpTopicIsATableOfItsOwn) {
  write("help/A.txt", "1|About A\n");
  write("help/B.txt", "1|About B\n");
  // The topic doubles as the file name without its ending, and loading B must not replace A.
  EXPECT_EQ(getHelpCfg(game, "help/A").at(1).content, "About A");
  EXPECT_EQ(getHelpCfg(game, "help/B").at(1).content, "About B");
}

TEST_F(Tables, TemplatesAreFilledAndTheFirstOfAnIdWins) {
  // A placeholder's number picks the argument, not its position, so 15.0 and "Score" give "Score
  // of 15", without a decimal part.
  write("FreeTypeFont/a.txt", "49|#v2# of #v1#\n");
  write("FreeTypeFont/b.txt", "49|later\n");
  write("FightLogConfig/a.txt", "Hit|#v1# damage\nHit|later\n");
  EXPECT_EQ(common::fillHtmlStr(game, "EquipGrade", 15.0, "Score"), "Score of 15");
  EXPECT_EQ(common::fillFightLog(game, "Hit", 7), "7 damage");
  // A known name whose row is absent is reported by its number, 54, and an unknown name by the
  // name itself. Both yield an empty text.
  EXPECT_EQ(common::fillHtmlStr(game, "GemInfo", 1), "");
  EXPECT_EQ(common::fillHtmlStr(game, "Nameless"), "");
  EXPECT_THAT(errors(), ElementsAre(HasSubstr("54"), HasSubstr("Nameless")));
}

TEST_F(Tables, ARowOverridesTheDigitsOfATypeCode) {
  write("ResPropertyConfig.txt", "5|Small|3\n20001|Odd|4\n30001|Blank|\n");
  // Without a usable row the leading digit decides: 10001 gives 1 and 40000 gives 4. The row for
  // 20001 overrides its 2 with 4, but the blank one for 30001 leaves the 3 in force. 10000 and 0
  // have no main type.
  for (const auto& [code, mainType] : std::map<int, std::optional<int>>{
           {5, 3}, {20001, 4}, {30001, 3}, {10001, 1}, {40000, 4}, {10000, std::nullopt}, {0, std::nullopt}}) {
    EXPECT_EQ(getResMainType(game, code), mainType) << code;
  }
}

TEST_F(Tables, MusicPlaysEveryRowOfItsName) {
  write("musicCfg.txt", "1|-|town|a.mp3\n2|-|boss|b.mp3\n3|-|town|c.mp3\n");
  // Both "town" rows are played, in key order. The function of the same name in MusicManager plays
  // its row as an effect instead.
  playBGMusic(game, "town");
  MusicManager::playBGMusic(game, "boss");
  EXPECT_THAT(host.calls().take(),
              ElementsAre(PlatformCall{"playMusic", {"a.mp3"}}, PlatformCall{"playMusic", {"c.mp3"}},
                          PlatformCall{"playEffect", {"b.mp3"}}));
}

struct TablesOnWindows : Tables {
  // The platform has to go through the constructor, because the host is built there from its
  // settings.
  TablesOnWindows() : Tables({{"targetPlatform", "3"}}) {}
};

TEST_F(TablesOnWindows, APictureThatCannotBeShownRaisesAMessageBox) {
  // The second path leaves the content folder. It is kept in the row as written, yet raises the
  // one message box, which names both the picture and the table.
  write("UserProperty.txt", "1|A|1|-|drawn.png\n2|B|1|-|../outside.png\n");
  EXPECT_EQ(getUserPropertyCfg(game).at(2).icon, "../outside.png");
  const std::vector<PlatformCall> calls = host.calls().take();
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_THAT(calls[0].arguments, testing::Contains(AllOf(HasSubstr("outside.png"), HasSubstr("UserProperty.txt"))));
}

}  // namespace
