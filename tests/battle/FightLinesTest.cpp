// The words of the logs and the reports.
#include "battle/BattleTest.h"
#include "battle/playback/BattleActionLines.h"
#include "battle/playback/BattleDropLines.h"
#include "battle/playback/BattleLines.h"
#include "battle/report/BossWipeResultPage.h"
#include "host/scene/Scene.h"

namespace {

class FightLinesTest : public BattleTest {
 protected:
  FightLinesTest() { options.noSample = true; }

  // Builds a label from each written line and reads its text back, so the cases can be compared
  // without markup.
  Strings plain(const BattleLines& written) {
    Strings texts;
    for (const std::string& line : written.lines()) {
      texts.push_back(common::trim(host().scene().make<HostHTMLLabel>(line)->plainText()));
    }
    return texts;
  }

  // Ann and Bo stand on the even positions of the player's side, Rat and the fourth fighter on the
  // odd ones of the enemy. Positions 4 and 5 stay empty for actions that point at nobody. The name
  // "#v4#" looks like a placeholder in a text and must come out as a plain name, "*v4*".
  BattleLines linesOf(const std::string& action) {
    BattleFighters fighters;
    for (const char* fighter :
         {"pos: 0 name: 'Ann'", "pos: 2 name: 'Bo'", "pos: 1 name: 'Rat'", "pos: 3 name: '#v4#'"}) {
      fighters.place(parse<BattleCharacter>(fighter));
    }
    BattleLines written(game());
    // Round 4 goes in front of the action's own fields and shows up as "[4]" in the lines.
    AddActionIntoBattleLog(written, fighters, parse<BattleAction>("round: 4 " + action));
    return written;
  }
};

TEST_F(FightLinesTest, EachKindOfActionHasItsLines) {
  const std::string ann = " active { pos: 0 effect { effectValue: 7 } } ";
  const std::string rat = " active { pos: 1 } ";
  const std::string onRat = " passive { pos: 1 effect { effectValue: 5 } } ";
  const std::string onBo = " passive { pos: 2 effect { effectValue: 6 } } ";
  const std::string onNobody = " passive { pos: 5 } ";
  // An empty list means that the action writes nothing, for instance when its actor is missing,
  // when a strip has no buff or no target, or when a buff is simply put on. A target on an empty
  // position is passed over and the next one still gets its line. Healing and granting name Bo
  // once although he is listed twice. Skill 999 has no name and is written as its number.
  const std::pair<std::string, Strings> cases[] = {
      {"type: 3" + ann + "passive { pos: 3 effect { effectType: 2 } }", {"[4] Ann hits *v4* for 0. Dodged!"}},
      {"type: 3 skillId: 999" + ann + onNobody + "passive { pos: 1 effect { effectType: 1 effectValue: 9 } }",
       {"[4] Ann's 999 hits Rat for 9. Critical!"}},
      {"type: 3 skillId: 13" + ann + onRat, {"[4] Ann's Blood Drinker hits Rat for 5.", "[4] Ann drains 7 life."}},
      {"type: 3 skillId: 2" + ann + onBo + onNobody + onBo, {"[4] Ann heals Bo for 6."}},
      {"type: 3 skillId: 5" + ann + onBo + onNobody + onBo, {"[4] Ann grants Bo Rallying Cry."}},
      {"type: 3 skillId: 3" + ann + onRat, {"[4] Ann uses Iron Skin."}},
      {"type: 3 skillId: 25" + ann, {"[4] Ann meditates and regains 7 mana."}},
      {"type: 4 buffId: 2" + rat, {"[4] Rat loses a turn to Frost."}},
      {"type: 7 buffId: 3 avoidType: 1" + ann + onRat, {"[4] Silence fails on Rat, thanks to rage."}},
      {"type: 7 buffId: 1 avoidType: 2" + rat + onBo, {"[4] Your godly equipment wards off Rat's Stun."}},
      {"type: 9 buffId: 5" + rat + onBo, {"[4] Rat strips Bo of Guard."}},
      {"type: 8" + rat, {"[4] Rat lashes out in rage!"}},
      {"type: 4 buffId: 3" + rat, {}},
      {"type: 7 buffId: 4 avoidType: 1" + ann + onRat, {}},
      {"type: 7 buffId: 1" + ann + onRat, {}},
      {"type: 9" + rat + onBo, {}},
      {"type: 9 buffId: 5" + rat, {}},
      {"type: 1" + ann, {}},
      {"type: 3 active { pos: 4 }" + onRat, {}},
  };
  for (const auto& [action, expected] : cases) EXPECT_EQ(plain(linesOf(action)), expected) << action;

  // Compared with its markup, because plain text couldn't show which template was used for an
  // enemy's hit.
  EXPECT_THAT(linesOf("type: 3" + rat + onBo).lines(),
              ElementsAre(common::fillFightLog(game(), "AttactNormalEnemy", 4, "Rat", "Bo", 6)));
}

TEST_F(FightLinesTest, DropsComeInOrderAndUnknownOnesAreLeftOut) {
  BattleLines written(game());
  // The fields are given in another order than the lines come out: equipment first, then single
  // pieces, items, opened chests and chests without a key. The chest 40004 has no state and the
  // equipment of quality 6 isn't known, so neither gets a line. A sellCoin adds a line of its own
  // after the find.
  AddDropItemBattleLog(written, parse<Battle_pb::DropAward>(R"(
      treasure { itemId: 40003 state: 3 item { itemType: 30000 itemId: 60001 itemCount: 2 }
                 item { itemType: 30000 itemId: 60002 itemCount: 1 } }
      treasure { itemId: 40004 } treasure { itemId: 40001 state: 2 count: 3 }
      item { itemType: 30000 itemId: 60003 itemCount: 4 }
      detailEquip { itemId: 600013 count: 1 sellCoin: 80 }
      equip { quality: 2 count: 5 sellCoin: 40 } equip { quality: 6 count: 1 })"));
  EXPECT_THAT(plain(written),
              ElementsAre("Found green equipment x5", "Sold at once for 40 coins", StartsWith("Found LV60 "),
                          "Sold at once for 80 coins", "Found Godly Stone*4",
                          StartsWith("Opened a gold chest: Enhance Essence*2Boss Ticket*1\nLucky find:"),
                          "No key: left behind bronze chest x3"));
}

TEST_F(FightLinesTest, TheReportsShowTheirOwnDrops) {
  const std::string award = "award { exp: 5 coin: 6 drop { item { itemType: 30000 itemId: 60003 itemCount: 4 } } }";
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, of which the report writes "1h 2m". The 3
  // wins and 2 losses make 5 fights. Without an upToLevel it says nothing of levels.
  push(ZQ_pb::BATTLE_FAST_FIGHT_S,
       "result { mapId: 1 useTime: 3725 winTimes: 3 loseTimes: 2 fromLevel: 4 " + award + "}");
  EXPECT_EQ(textOf("mTitle"), "Fast Fight Report");
  EXPECT_THAT(
      lines("OfflineAccountPage", "mContent"),
      ElementsAre(testing::AllOf(HasSubstr("1h 2m"), HasSubstr("5 fights: 3 won, 2 lost"), Not(HasSubstr("level"))),
                  "No equipment dropped."));

  // The result is stored before the page opens, as the page is built from it. The same award gives
  // this report a line for the four stones, for which the fast fight's report has no line of its
  // own.
  BossWipeResultPage_setBossWipeMsg(game(),
                                    parse<Battle_pb::ZQBossWipeRet>("mapId: 6 fromLevel: 4 upToLevel: 5 " + award));
  play("open BossWipeResultPage");
  EXPECT_EQ(textOf("mTitle"), "Mistfen swept");
  EXPECT_THAT(lines("BossWipeResultPage", "mContent"),
              ElementsAre(HasSubstr("from level 4 to 5!\nCoins +6"), "Found Godly Stone*4", "No equipment dropped."));
}

}  // namespace
