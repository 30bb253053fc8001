/*
 * Pins down how reward texts such as "10000_1002_500" become type, id and count. Several readers
 * share that notation but differ in strictness: the lenient ones fill gaps with zeros, the strict
 * ones refuse the entry, and the price reader infers a currency from a bare amount. The cases put
 * the same awkward texts, above all the empty one and "0", through different readers.
 */
#include "config/ConfigTest.h"
#include "config/NumberGroup.h"
#include "config/Table.h"

namespace {

using testing::ElementsAre;
using Cases = std::initializer_list<std::pair<const char*, Rewards>>;

TEST(RewardStrings, GiveOneEntryForEveryPiece) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the count must stay an integer
  // throughout. A fourth number is ignored, a missing or unreadable one becomes 0, as does one out
  // of range, and a trailing comma yields an empty entry.
  for (const auto& [text, rewards] : Cases{
           {"", {}},
           {"10000_1002_500,30000_60001_2", {{10000, 1002, 500}, {30000, 60001, 2}}},
           {"10000_1002_9007199254740993", {{10000, 1002, 9007199254740993}}},
           {"40000_1231_1_0", {{40000, 1231, 1}}},
           {"30000_60001", {{30000, 60001, 0}}},
           {"1_2_3,", {{1, 2, 3}, {}}},
           {" 7 _x_1e3", {{7, 0, 1000}}},
           {"99999999999_1_1e99", {{0, 1, 0}}},
       }) {
    EXPECT_EQ(common::parseItemWithComma(text), rewards) << text;
  }
  EXPECT_EQ(parseItemWithOutCount("10000_1002,30000_60001_5"), (Rewards{{10000, 1002, 0}, {30000, 60001, 0}}));
  EXPECT_EQ(ConfigManager::_getItemCfg("30000:60001:5"), (Reward{30000, 60001, 5}));
}

TEST(RewardStrings, TheEmptyTextIsOneEntryExceptWhereTheServerWritesIt) {
  struct Case {
    const char* text;
    size_t groups;
    Rewards pairs;
    Rewards fromServer;
  };
  // Only parseItemWithComma tells "" from "0": no entry for the first, one empty entry for the
  // second.
  for (const auto& [text, groups, pairs, fromServer] : {
           Case{"", 1, {{}}, {}},
           Case{"0", 1, {{}}, {{}}},
           Case{"10000_1002_5,30000_60001",
                2,
                {{10000, 1002, 0}, {30000, 60001, 0}},
                {{10000, 1002, 5}, {30000, 60001, 0}}},
       }) {
    EXPECT_EQ(NumberGroup::listOf(text).size(), groups) << text;
    EXPECT_EQ(parseItemWithOutCount(text), pairs) << text;
    EXPECT_EQ(common::parseItemWithComma(text), fromServer) << text;
  }
  EXPECT_THAT(getResTable(""), testing::IsEmpty());
  EXPECT_THAT(ConfigManager::parseCfgWithComma(""), testing::IsEmpty());
}

TEST(RewardStrings, StrictReadersRefuseAMalformedEntry) {
  // This reader wants exactly three numbers and keeps a null in the place of a bad entry, so
  // positions still match the text.
  EXPECT_THAT(getResTable("1_2,10000_1001_25,1_2_3_4"),
              ElementsAre(std::nullopt, Reward{10000, 1001, 25}, std::nullopt));
  // Here extra numbers are tolerated, but fewer than three throw.
  EXPECT_EQ(ConfigManager::parseItemOnlyWithUnderline("30000_60001_5_9"), (Reward{30000, 60001, 5}));
  for (const char* text : {"", "0", "30000_60001"}) {
    EXPECT_THROW(ConfigManager::parseItemOnlyWithUnderline(text), ConfigError) << text;
  }
}

TEST(PriceStrings, TellTheCurrencyByTheAmount) {
  // Up to 999 the amount is currency 1001, from 10000 on it is 1002, and anything between gives
  // nothing. An item follows only when both its id and count are there and not 0.
  for (const auto& [text, price] : Cases{
           {"10000", {{10000, 1002, 10000}}},
           {"9999", {}},
           {"1000", {}},
           {"999", {{10000, 1001, 999}}},
           {"0", {}},
           {"-5", {}},
           {"100_60001_2", {{10000, 1001, 100}, {30000, 60001, 2}}},
           {"0_60001_2", {{30000, 60001, 2}}},
           {"20000_60001", {{10000, 1002, 20000}}},
           {"0_60001_0", {}},
           {"100_0_2", {{10000, 1001, 100}}},
       }) {
    EXPECT_EQ(ConfigManager::parseItem(text), price) << text;
  }
}

}  // namespace
