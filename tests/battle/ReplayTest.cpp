// The replay viewer.
#include "battle/BattleTest.h"
#include "battle/replay/ViewBattlePage.h"
#include "dialogs/MessageFlow.h"
#include "host/frame/MainFrame.h"
#include "host/scene/Label.h"
#include "stage/dungeon/MultiEliteDataManger.h"

namespace {

// Builds small battle records as text, opens them in ViewBattlePage and checks the cards, the log,
// the kill lines and the winner's mark. The helpers heroAt and kill write fragments that the tests
// join and pass to fight, and replay parses the result and opens the page on it. Kill lines hang
// in the main frame's message node and not in the page, so several tests read that node directly.
// What is on screen depends on the time spent in wait, so the lengths of the waits matter.
class ReplayTest : public BattleTest {
 protected:
  // The doubled braces come out as literal ones, and {0} fills both the position and the name, so
  // heroAt(4) is 'H4'. The text in more lands inside the same block and can add fields such as
  // curHp.
  static std::string heroAt(int pos, std::string_view more = "") {
    return fmt::format("character {{ pos: {0} type: 1 itemId: 2 name: 'H{0}' level: 3 hp: 50 {1} }}", pos, more);
  }

  static std::string kill(int killer, int victim) {
    return fmt::format("actions {{ type: 3 costTime: 100 active {{ pos: {} hp: 1 }} passive {{ pos: {} status: 2 }} }}",
                       killer, victim);
  }

  void replay(const std::string& text, ViewBattleSides sides = {}) {
    // Calling this again without closing the page is allowed, and several tests do so to see that
    // nothing is left over from the replay before.
    PageManager::viewBattlePage(game(), parse<Battle_pb::BattleInfo>(text), std::move(sides));
    wait(0.1);
  }

  // The texts of the floating lines on screen, oldest first.
  Strings floatingOnScreen() {
    Strings texts;
    for (const auto& line : host().mainFrame().getMsgNodeForScript().children()) {
      // A child that is not a Layout makes the reference cast throw, so a foreign node in the
      // message node fails the test instead of being skipped.
      const Node& box = *dynamic_cast<Layout&>(*line).getVarNode("mLine");
      if (!box.isShown()) continue;
      for (const auto& part : box.children()) {
        // A line's text may sit in a plain Label or in a HostHTMLLabel, so both kinds are tried; a
        // hidden plain label adds nothing.
        if (const auto* label = dynamic_cast<const Label*>(part.get()); label && label->isVisible()) {
          texts.push_back(label->getString());
        } else if (const auto* rich = dynamic_cast<const HostHTMLLabel*>(part.get())) {
          texts.push_back(rich->plainText());
        }
      }
    }
    return texts;
  }

  Node& scene() { return page("ViewBattlePage").node<ScrollView>("mContent").container(); }
  // The card's tag is its battle position. The result of the lookup is dereferenced unchecked, so
  // pos must belong to a hero who has a card.
  NodeState onCard(int pos, std::string_view name) {
    return NodeState::of(*dynamic_cast<Layout&>(*scene().getChildByTag(pos)).getVarNode(name));
  }
};

TEST_F(ReplayTest, CardsStandInRowsByPositionEvenWhenOneIsSkipped) {
  // The heroes come out of order, and the one at -3 gets no card, which leaves positions 0, 1 and
  // 4.
  replay(fight("", "", heroAt(4, "playerId: 10001 flag: 2") + heroAt(1, "curHp: 20 flag: 1") + heroAt(-3)));
  ASSERT_EQ(scene().children().size(), 3u);
  EXPECT_EQ(scene().contentSize().height, 300);
  EXPECT_EQ(scene().getChildByTag(0)->position(), (Point{10, 200}));
  EXPECT_EQ(scene().getChildByTag(1)->position(), (Point{600, 200}));
  // Even positions stand at x 10 and odd ones at 600, two to a row of height 100. Position 4 is in
  // the third row, at y 0, because the row of 2 and 3 keeps its place though it is empty.
  EXPECT_EQ(scene().getChildByTag(4)->position(), (Point{10, 0}));
  EXPECT_EQ(onCard(1, "mHP").text, "20/50");
  EXPECT_EQ(onCard(4, "mBattleFrame").color, (Color{255, 255, 0}));
  EXPECT_TRUE(onCard(4, "mPresidentNode").visible && onCard(1, "mVicePresidentNode").visible);
  EXPECT_FALSE(onCard(0, "mPresidentNode").visible || onCard(4, "mVicePresidentNode").visible);
}

TEST_F(ReplayTest, ItPlaysToTheWinnersMarkAndTheNextOneStartsAfresh) {
  // No name is given for the right side, so its label falls back to "The enemy".
  replay(fight(hit(30), "fightResult: 0"), {.mLeftName = "Lions", .mRightAddition = "Armour +5"});
  EXPECT_EQ(textOf("mCampName1") + "|" + textOf("mCampName2") + "|" + textOf("mBonusDamage2"),
            "Lions|The enemy|Armour +5");
  EXPECT_THAT(lines("ViewBattlePage", "mLogScrollView"), ElementsAre("[1] Ann hits Rat for 30."));
  EXPECT_FALSE(isShown("mWin2"));
  // The tap opens the log, and the wait lets the battle run out so that the mark appears.
  play("tap onOpen\nwait 1.1");
  EXPECT_TRUE(isShown("mWin2") && isShown("mLogScrollView") && isShown("mDownBtn"));
  EXPECT_FALSE(isShown("mWin1") || isShown("mUpBtn"));

  // Starts while the first replay still shows its mark and open log; both must be gone before the
  // new battle ends.
  replay(fight(hit(31)));
  EXPECT_THAT(lines("ViewBattlePage", "mLogScrollView"), IsEmpty());
  EXPECT_FALSE(isShown("mWin2") || isShown("mLogScrollView"));
  wait(2.2);
  EXPECT_TRUE(isShown("mWin1"));
}

TEST_F(ReplayTest, KillsStreaksAndTheirEndsFloatUp) {
  // Nobody stands at position 9, so that kill floats no line. The streak line follows H5, the
  // third victim named, and Ann's own death adds two lines: the kill and the end of her streak.
  replay(fight(kill(0, 1) + kill(0, 3) + kill(0, 9) + kill(0, 5) + kill(7, 0), "",
               heroAt(1) + heroAt(3) + heroAt(5) + heroAt(7)));
  wait(1);
  EXPECT_THAT(floats(), ElementsAre("Ann has slain H1", "Ann has slain H3", "Ann has slain H5", "Ann: killing spree!",
                                    "H7 has slain Ann", "H7 ends Ann's killing spree"));
}

// However fast the kills come, their lines float under the title and the two sides' names, all the way to the end.
TEST_F(ReplayTest, KillLinesNeverCoverTheHeader) {
  std::string kills;
  std::string enemies;
  for (int pos = 1; pos <= 11; pos += 2) {
    kills += kill(0, pos);
    enemies += heroAt(pos);
  }
  replay(fight(kills + kill(7, 0), "", enemies + heroAt(13)));
  // World y grows upwards, so y is the lower edge of the header and top() the upper edge of a
  // line.
  const float headerBottom = page("ViewBattlePage").node("mSides").worldBounds().y;
  float highest = 0;
  int shown = 0;
  // Samples 120 steps of 0.05, six seconds in all, because a line moves and its highest point may
  // fall in any frame.
  for (int frame = 0; frame < 120; ++frame) {
    for (const auto& line : host().mainFrame().getMsgNodeForScript().children()) {
      const Node* box = dynamic_cast<Layout&>(*line).getVarNode("mLine");
      if (!box->isShown()) continue;
      highest = std::max(highest, box->worldBounds().top());
      ++shown;
    }
    wait(0.05);
  }
  // Without a single shown line, highest would stay 0 and the next check would pass for nothing.
  EXPECT_GT(shown, 0);
  EXPECT_LE(highest, headerBottom);
}

TEST_F(ReplayTest, ASkillsNameShowsOverTheHeadClearOfTheNameAndGauges) {
  replay(fight(""));
  for (const int pos : {0, 1}) {
    const auto& card = dynamic_cast<Layout&>(*scene().getChildByTag(pos));
    // The battle has no actions, so the badge is measured where it rests in the card, without a
    // skill being cast.
    const Rect badge = card.getVarNode("mSkillAniNode")->children().at(0)->worldBounds();
    const auto covers = [&](std::string_view name) {
      return !badge.intersection(card.getVarNode(name)->worldBounds()).isEmpty();
    };
    EXPECT_TRUE(covers("mHeadCircle")) << pos;
    EXPECT_FALSE(covers("mName") || covers("mHpBar") || covers("mMpBar")) << pos;
  }
}

// A replay's cards are lower than the idle fight's, and keep many buffs inside them all the same.
TEST_F(ReplayTest, ACardKeepsItsBuffsInsideItselfHoweverManyThereAre) {
  for (const size_t count : {1, 4, 8}) {
    SCOPED_TRACE(fmt::format("{} buffs", count));
    const auto [fields, buffs] = manyBuffs(count);
    // {0} puts the same buffs on both fighters, so the left and the right card are checked alike.
    replay(
        fight(fmt::format("actions {{ type: 3 costTime: 1000 active {{ pos: 0 hp: 100 {0} }} "
                          "passive {{ pos: 1 hp: 40 {0} }} }}",
                          fields)));
    wait(1);  // past the last action of the replay before
    for (const int pos : {0, 1}) {
      SCOPED_TRACE(pos);
      expectBuffsFitTheCard(dynamic_cast<Layout&>(*scene().getChildByTag(pos)), buffs);
    }
  }
}

TEST_F(ReplayTest, WithTheLogOpenTheCardsKeepTheirSizeAndTheirListEndsAboveIt) {
  std::string heroes;
  // Together with positions 0 and 1 this makes sixteen cards in eight rows.
  for (int pos = 2; pos < 16; ++pos) heroes += heroAt(pos);
  replay(fight("", "", std::string(kRat) + heroes));
  Page& viewer = page("ViewBattlePage");
  const auto frame = [&viewer](std::string_view name) { return viewer.node(name).worldBounds(); };
  const auto firstCard = [this] { return scene().getChildByTag(0)->worldBounds(); };
  // These are copies taken before the log opens, while the lambdas measure afresh at each call.
  const Rect shut = frame("mContent");
  const Rect card = firstCard();

  play("tap onOpen\nwait 0.3");
  EXPECT_EQ(firstCard(), card);
  // The list keeps its upper edge and gives up room at the bottom only, so the first card neither
  // moves nor shrinks.
  EXPECT_EQ(frame("mContent").top(), shut.top());
  EXPECT_GT(frame("mContent").y, frame("mLogPanel").top());

  play("tap onOpen\nwait 0.3");
  EXPECT_EQ(frame("mContent"), shut);
}

TEST_F(ReplayTest, APageOpenedOverTheReplayCoversItsKillLines) {
  replay(fight(kill(0, 1), "", heroAt(1)));
  const auto shownLines = [this] {
    return std::ranges::count_if(host().mainFrame().getMsgNodeForScript().children(),
                                 [](const auto& line) { return line->isVisible(); });
  };
  wait(0.5);
  EXPECT_EQ(shownLines(), 1);
  play("open HelpPage");
  EXPECT_EQ(shownLines(), 0);
  play("close HelpPage");
  // The line is back after the page closes, so it was hidden meanwhile and not removed.
  EXPECT_EQ(shownLines(), 1);
}

// However the replay goes, its kill lines go with it in that frame, and the lines that float outside it stay.
TEST_F(ReplayTest, KillLinesGoWithTheReplay) {
  const std::pair<std::string_view, std::string_view> ways[] = {
      {"tap onClose", "MultiEliteWinPopUpPage"},
      {"close ViewBattlePage", "BattlePage"},
      {"change MainScenePage", "MainScenePage"},
  };
  // The first replay is a team dungeon's: closing it opens the victory popup.
  game().use<MultiEliteDataManger>().expectResultAfterReplay(
      parse<MultiElite_pb::MultiEliteBattleResult>("isWin: true leftBloodRate: 40"));
  for (const auto& [way, next] : ways) {
    // These two lines come from outside the replay and are made first, so they lead the list. Two
    // kills are too few for a streak line.
    common::popString(game(), "Saved", {255, 255, 255});
    insertMessageFlowSeries(game(), {{"Streak"}});
    replay(fight(kill(0, 1) + kill(0, 3), "", heroAt(1) + heroAt(3)));
    wait(0.5);
    EXPECT_THAT(floatingOnScreen(), ElementsAre("Saved", "Streak", "Ann has slain H1", "Ann has slain H3")) << way;

    play(std::string(way));
    // There is no wait after the script, so a kill line that lasted even one more frame would be
    // caught here.
    EXPECT_EQ(topPage(), next);
    EXPECT_THAT(floatingOnScreen(), ElementsAre("Saved", "Streak")) << way;
    play("change BattlePage");
  }
}

TEST_F(ReplayTest, ATapAsksForAPlayerButNotForAMonster) {
  // The right card is tapped first, so the empty list of requests speaks for the monster alone.
  replay(fight(""));
  tap("onView", "BattlePersonRight");
  EXPECT_THAT(sent(), IsEmpty());
  tap("onView", "BattlePersonLeft");
  EXPECT_THAT(sent(), ElementsAre(testing::AllOf(StartsWith("SEE_OTHER_PLAYER_INFO_C"), HasSubstr("77"))));
}

}  // namespace
