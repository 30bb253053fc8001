// The idle fight: its queue, its pace, its scene and its log.
#include "battle/BattleDataHelper.h"
#include "battle/BattlePage.h"
#include "battle/BattleState.h"
#include "battle/BattleTest.h"
#include "battle/playback/BattleClock.h"
#include "host/scene/Label.h"
#include "host/scene/Words.h"
#include "host/services/Clock.h"
#include "mainscene/MainScenePageInfo.h"

namespace {

class IdleFightTest : public BattleTest {
 protected:
  // Without the sample's fights the queue stays empty until a test pushes one.
  IdleFightTest() { options.noSample = true; }

  // The short wait lets the page take the fight up, place its cards and, if no earlier blow has to
  // be waited out, show the first action.
  void pushFight(const std::string& text) {
    push(ZQ_pb::BATTLE_INFO_SYNC_S, text);
    wait(0.1);
  }

  // A slot's card is its first child. An empty slot throws in at(), and a child that isn't a
  // layout throws in the cast, so a missing card fails the test instead of being read.
  Layout& cardIn(std::string_view slot) { return dynamic_cast<Layout&>(*page().node(slot).children().at(0)); }
  Layout& card() { return cardIn("mEnemyNode1"); }
  NodeState onCard(std::string_view name) { return NodeState::of(*card().getVarNode(name)); }
  float hpBar() { return card().getVarNode("mHpBar")->scaleX(); }
};

TEST_F(IdleFightTest, TheClockComparesStrictlyAndCarriesNothingOver) {
  BattleClock clock;
  // Both actions last 100 ms. After the first is taken, the 5000 ms of the long tick are
  // forgotten: 100 more aren't enough, as the time must be exceeded, and the next one makes it
  // 101.
  clock.load(parse<Battle_pb::BattleInfo>(fight(hit(1, 100) + hit(2, 100))));
  EXPECT_FALSE(clock.tick(1));
  EXPECT_TRUE(clock.tick(5000));
  EXPECT_TRUE(clock.takeAction());
  EXPECT_FALSE(clock.tick(100));
  EXPECT_TRUE(clock.tick(1));

  clock.load(parse<Battle_pb::BattleInfo>(fight(hit(3))));
  EXPECT_FALSE(clock.tick(100)) << "a new fight waits out the last action shown";
  // takeAction() hands out the next action whether or not the time has come; waiting for tick() is
  // up to the caller. The second hit of the old fight was never taken and must not turn up here.
  EXPECT_EQ(clock.takeAction()->passive(0).effect().effectvalue(), 3) << "the old fight's actions are gone";
  EXPECT_FALSE(clock.takeAction());
}

TEST_F(IdleFightTest, AFightPlaysToItsResultAndCountsDown) {
  // The first blow leaves the Rat 20 of its 50 HP, hence the bar at 0.4. The second brings it to 0
  // with the status of a dead fighter.
  pushFight(
      fight(hit(30) + hit(20, 1000, "hp: 0 status: 2"), "battleType: 1 fightResult: 1 award { coin: 12 exp: 0 }"));
  EXPECT_THAT(lines(), ElementsAre("You meet Lv.7 Rat (50 HP)", "[1] Ann hits Rat for 30."));
  EXPECT_EQ(onCard("mName").text, " Lv.2 Rat");
  EXPECT_EQ(onCard("mHP").text, "20/50");
  EXPECT_FLOAT_EQ(hpBar(), 0.4f);
  EXPECT_EQ(card().getVarNode("mMpBar")->scaleX(), 1) << "it has no mana at all";
  EXPECT_THAT(shownText(), HasSubstr("-30"));

  // The first blow lasts 1000 ms, so the second has landed by now. It has a time of its own, and
  // the victory has to wait for that too.
  wait(1.1);
  EXPECT_TRUE(onCard("mDeathNode").visible);
  EXPECT_THAT(lines(), Not(Contains("Victory!")));
  wait(1);
  EXPECT_THAT(lines(), testing::IsSupersetOf({"Victory!", "Coins +12"}));
  // The award has an exp of 0, which isn't worth a line, while its 12 coins get one and are added
  // to the main scene's award.
  EXPECT_THAT(lines(), Not(Contains(HasSubstr("Experience"))));
  EXPECT_EQ(game().use<MainScenePageInfo>().battleAward.coin, 12);

  wait(2.8);
  EXPECT_EQ(lastLine(), "The next fight begins in 3 s.");
  // The countdown rewrites the last line instead of adding one for each second, so the number of
  // lines must stay the same.
  const size_t count = lines().size();
  wait(1);
  EXPECT_EQ(lastLine(), "The next fight begins in 2 s.");
  EXPECT_EQ(lines().size(), count);

  pushFight(fight(""));
  EXPECT_EQ(lastLine(), "You meet Lv.7 Rat (50 HP)") << "a new fight ends the wait";
  EXPECT_FALSE(onCard("mDeathNode").visible);
}

TEST_F(IdleFightTest, ASpecialFightTakesThePlaceOfTheQueue) {
  // A blow of 60 seconds keeps this fight on the stage, so the fights pushed next stay in the
  // queue where they can be counted.
  pushFight(fight(hit(1, 60000)));
  for (const int type : {1, 1, 3, 1}) push(ZQ_pb::BATTLE_INFO_SYNC_S, fmt::format("battleType: {}", type));
  const auto& queue = game().use<BattleDataHelper>().battleInfoList;
  // Two common fights are waiting when the arena fight, type 3, arrives and clears them out. The
  // common one after it lines up behind, which makes two with the arena fight in front.
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_EQ(queue.front().battletype(), 3);
}

TEST_F(IdleFightTest, WithoutAFightTheLastLineSearchesOrCountsTheColdTime) {
  wait(2.5);
  EXPECT_THAT(lines(), ElementsAre("Searching for monsters... 7"));
  // After 21.5 seconds in all, two lines about the slow server have been added, and the search has
  // been written no second time.
  wait(19);
  EXPECT_THAT(lines(), ElementsAre(HasSubstr("Searching"), HasSubstr("seems slow"), HasSubstr("seems slow")));

  // Of the 15 seconds 12.5 are left after the wait, shown as 12. When the time is up the count
  // stays at 0 instead of going below, still in the last of the three lines.
  push(ZQ_pb::BATTLE_OFFLINE_ACCOUNT_S, fmt::format("nextBattleTime: {}", host().clock().serverTime() + 15));
  wait(2.5);
  EXPECT_EQ(lastLine(), "Your party is resting: 12 s to go.");
  wait(20);
  EXPECT_EQ(lastLine(), "The next fight begins in 0 s.");
  EXPECT_EQ(lines().size(), 3u);
}

TEST_F(IdleFightTest, AnArenaFightIsAnnouncedAndSkipped) {
  // The name carries markup. Where it is set as rich text, here and in the log, its brackets
  // become stars, while the card's plain label shows it as it is.
  push(ZQ_pb::NEXT_BATTLE_TYPE_S, "battleType: 3 name: '<b>Eve' waitTime: 3");
  EXPECT_EQ(textOf("mBattleNextName"), "Next: *b*Eve");

  // The first blow lasts 9 seconds, so the skip comes while the second is still to be played.
  pushFight(fight(hit(5, 9000) + hit(6), "battleType: 3 fightResult: 0",
                  "character { pos: 1 type: 1 itemId: 4 name: '<b>Eve' level: 8 hp: 50 playerId: 31 }"));
  wait(1.1);
  EXPECT_FALSE(isShown("mBattleNextName"));
  EXPECT_TRUE(isShown("mFontArena"));
  EXPECT_EQ(card().layoutName(), "BattleEnemyLead");
  EXPECT_EQ(onCard("mName").text, "<b>Eve Lv.8");
  EXPECT_EQ(lastLine(), "[1] Ann hits *b*Eve for 5.");

  tap("onSkip");
  EXPECT_THAT(sent(), ElementsAre("PASS_ARENA_FIGHT_C"));
  // The answer brings the result at once: the defeat comes from the fight's own fightResult of 0,
  // and the enemy leaves the stage while the hero stays.
  push(ZQ_pb::PASS_ARENA_FIGHT_S, "waitTime: 4");
  EXPECT_EQ(lastLine(), "You were defeated.");
  EXPECT_FALSE(isShown("mSkipNode"));
  EXPECT_FALSE(isShown("mEnemyNode1"));
  EXPECT_TRUE(isShown("mLeadNode"));
  // Twelve seconds are more than the 9 of the first blow, so a second blow left over from the
  // skipped fight would have been written by now.
  wait(12);
  EXPECT_THAT(lines(), Not(Contains(HasSubstr("for 6"))));
}

TEST_F(IdleFightTest, ACardEmptiesBelowZeroAndKeepsNoBuffsForTheNextFight) {
  // The health of -40 has to give a bar of length 0, not a mirrored one.
  pushFight(fight(hit(90, 9000, "hp: -40 buffInfo { buffId: 9 buffRound: 1 } buffInfo { buffId: 5 buffRound: 2 }")));
  EXPECT_EQ(hpBar(), 0);
  // The plus belongs to the pattern and allows several blanks; it isn't the count of hidden buffs.
  // Guard stands before Poison although it was sent after it.
  EXPECT_THAT(onCard("mBuff").text, testing::ContainsRegex("Guard2 +Poison1"));
  const NodeRef<Layout> first = card();

  push(ZQ_pb::NEXT_BATTLE_TYPE_S, "battleType: 2 waitTime: 0");
  wait(0.1);
  pushFight(fight(hit(1)));
  // As the same card serves both fights, whatever the first left on it would show in the second.
  EXPECT_EQ(&card(), first.get()) << "the card is reused";
  EXPECT_EQ(onCard("mBuff").text, "");
  // The new fight's blow hasn't landed, since it waits out the 9 seconds of the last one shown.
  // The bar is full because the card was set up afresh.
  EXPECT_EQ(hpBar(), 1);
}

// The longest name of all, a boss's, takes a second line in the type of every other card's name.
TEST_F(IdleFightTest, ABossesLongNameIsSetLikeEveryOtherName) {
  // A fight without actions puts up the cards and changes nothing on them, which is enough for
  // measuring names.
  pushFight(fight("", "battleType: 2 fightResult: 1",
                  "character { pos: 1 type: 3 itemId: 1209 name: 'The Burnt Gardener' level: 60 hp: 9000 }"));
  ASSERT_EQ(cardIn("mEnemyNode1").layoutName(), "BattleBossEnemy");
  const Label& boss = *cardIn("mEnemyNode1").getVar<Label>("mName");
  const Label& hero = *cardIn("mLeadNode").getVar<Label>("mName");
  EXPECT_EQ(boss.drawnFontSize(), hero.drawnFontSize());
  // The drawn size equals the set size, so the name was broken into lines and not shrunk to fit.
  EXPECT_EQ(boss.drawnFontSize(), boss.fontSize());
  std::vector<std::string_view> shown;
  // The words of both lines are joined in order, so the check doesn't depend on where the line
  // breaks.
  for (const Label::Line& line : boss.lines()) std::ranges::copy(splitWords(line.text), std::back_inserter(shown));
  EXPECT_THAT(shown, ElementsAre("Lv.60", "The", "Burnt", "Gardener"));

  const Rect name = boss.worldBounds();
  const Rect body = cardIn("mEnemyNode1").getVarNode("mBody")->worldBounds();
  // A rectangle whose intersection with the body is itself lies wholly inside the body.
  EXPECT_EQ(name.intersection(body), name);
  EXPECT_TRUE(name.intersection(cardIn("mEnemyNode1").getVarNode("mHpBar")->worldBounds()).isEmpty());
  const Rect buffs = cardIn("mEnemyNode1").getVarNode("mBuff")->worldBounds();
  EXPECT_EQ(buffs.intersection(body), buffs);
  // Its first line keeps the margin under the card's top that every other name keeps.
  const float heroMargin = cardIn("mLeadNode").getVarNode("mBody")->worldBounds().top() - hero.worldBounds().top();
  // Makes sure that there is a real margin to compare with; two margins of zero would also be
  // equal.
  EXPECT_GT(heroMargin, 8);
  EXPECT_NEAR(body.top() - name.top(), heroMargin, 1);
}

// Whether a boss's name takes one line or two, its first line hangs under the card's top as the hero's name does, and
// the name, the gauges and the buffs stand one under the other inside the card.
TEST_F(IdleFightTest, ABossesNameOfOneLineOrTwoHangsAsFarUnderTheTopAsEveryOtherName) {
  const struct {
    std::string_view name;
    size_t lines;
  } bosses[] = {{"Abbot Morrow", 1}, {"The Burnt Gardener", 2}};
  for (const auto& boss : bosses) {
    SCOPED_TRACE(boss.name);
    push(ZQ_pb::NEXT_BATTLE_TYPE_S, "battleType: 2 waitTime: 0");
    wait(0.1);
    // The blow leaves the boss his full 9000 HP and gives him a buff, so that the label of the
    // buffs has something to measure.
    const std::string blow = hit(1, 1000, "hp: 9000 buffInfo { buffId: 9 buffRound: 1 }");
    pushFight(
        fight(blow + blow, "battleType: 2 fightResult: 1",
              fmt::format("character {{ pos: 1 type: 3 itemId: 1209 name: '{}' level: 60 hp: 9000 }}", boss.name)));
    wait(1);  // past the last blow of the fight before
    ASSERT_EQ(card().layoutName(), "BattleBossEnemy");
    const Label& name = *card().getVar<Label>("mName");
    // The number of lines is checked first, or both names might be set in one line and the case of
    // two would go untested.
    ASSERT_EQ(name.lines().size(), boss.lines);
    ASSERT_NE(onCard("mBuff").text, "");

    const Layout& lead = cardIn("mLeadNode");
    const float heroMargin =
        lead.getVarNode("mBody")->worldBounds().top() - lead.getVarNode("mName")->worldBounds().top();
    const Rect body = card().getVarNode("mBody")->worldBounds();
    EXPECT_NEAR(body.top() - name.worldBounds().top(), heroMargin, 1);

    // Goes down the card from the name: the top of each part may not be higher than the bottom of
    // the part before it, which is its y, as heights count upwards.
    Rect above = name.worldBounds();
    for (const std::string_view part : {"mName", "mHpBar", "mMpBar", "mBuff"}) {
      const Rect bounds = card().getVarNode(part)->worldBounds();
      EXPECT_EQ(bounds.intersection(body), bounds) << part << " leaves the card";
      if (part != "mName") {
        EXPECT_LE(bounds.top(), above.y) << part << " overlaps what stands above it";
      }
      above = bounds;
    }
  }
}

// However many buffs the hero, a boss and a common enemy have, each card shows them inside itself and readable.
TEST_F(IdleFightTest, EveryCardKeepsItsBuffsInsideItselfHoweverManyThereAre) {
  const std::string enemies =
      "character { pos: 1 type: 3 itemId: 1209 name: 'The Burnt Gardener' level: 60 hp: 9000 } "
      "character { pos: 3 type: 3 itemId: 1201 name: 'Cinder Hound' level: 57 hp: 6400 }";
  // One and two buffs must be named in full, while the larger numbers may fold some into a "+N".
  // The list ends with all eight of manyBuffs().
  for (const size_t count : {1, 2, 4, 5, 8}) {
    SCOPED_TRACE(fmt::format("{} buffs", count));
    const auto [fields, buffs] = manyBuffs(count);
    push(ZQ_pb::NEXT_BATTLE_TYPE_S, "battleType: 1 waitTime: 0");
    wait(0.1);
    // The index {0} puts the same buffs on the hero and on both enemies, so one blow fills three
    // cards.
    const std::string blow = fmt::format(
        "actions {{ round: 1 type: 3 costTime: 1000 active {{ pos: 0 hp: 100 mp: 10 {0} }} "
        "passive {{ pos: 1 hp: 8000 effect {{ effectValue: 1000 }} {0} }} "
        "passive {{ pos: 3 hp: 6000 effect {{ effectValue: 400 }} {0} }} }}",
        fields);
    pushFight(fight(blow + blow, "battleType: 1 fightResult: 1", enemies));
    wait(1);  // past the last blow of the fight before
    ASSERT_EQ(cardIn("mEnemyNode1").layoutName(), "BattleBossEnemy");
    // Positions 1 and 3 of the enemies are the slots mEnemyNode1 and mEnemyNode2.
    for (const std::string_view slot : {"mLeadNode", "mEnemyNode1", "mEnemyNode2"}) {
      SCOPED_TRACE(slot);
      expectBuffsFitTheCard(cardIn(slot), buffs);
    }
  }
}

TEST_F(IdleFightTest, ABuffNamedInTwoWordsStaysWholeWhereTheLineEnds) {
  // The hero's first line of buffs ends inside "Mana shield".
  const std::string buffs =
      "buffInfo { buffId: 6 buffRound: 2 } buffInfo { buffId: 16 buffRound: 1 } buffInfo { buffId: 17 buffRound: 3 }";
  push(ZQ_pb::NEXT_BATTLE_TYPE_S, "battleType: 1 waitTime: 0");
  wait(0.1);
  const std::string blow = fmt::format(
      "actions {{ round: 1 type: 3 costTime: 1000 active {{ pos: 0 hp: 100 mp: 10 {} }} "
      "passive {{ pos: 1 hp: 8000 effect {{ effectValue: 1000 }} }} }}",
      buffs);
  pushFight(fight(blow + blow, "battleType: 1 fightResult: 1",
                  "character { pos: 1 type: 3 itemId: 1201 name: 'Cinder Hound' level: 57 hp: 9000 }"));
  wait(1);
  // The helper reads the label line by line, so a "Mana" left at the end of one line and a
  // "shield3" on the next would be two words that aren't among these buffs.
  expectBuffsFitTheCard(cardIn("mLeadNode"), {"Inspire2", "Stealth1", "Mana shield3"});
}

// The sample server's last boss of the first chapter, with five buffs, and his sentry, with eight, as a tour finds
// them.
TEST_F(IdleFightTest, TheSampleBossAndHisSentryNameWhatFitsOfTheirManyBuffs) {
  options.noSample = false;
  play(
      "tap onEliteMap\ntap onArrowLeft\nwait 0.5\ntap onArrowLeft\nwait 0.5\n"
      "tap onHand EliteMapInfoContentItem 9\ntap onImmediatelyDekaron\nwait 15");
  // Stops here if the taps led to another fight, as the buffs below belong to this boss.
  ASSERT_EQ(onCard("mName").text, " Lv.20 The Barrow King");
  const auto wordsOn = [this](std::string_view slot) {
    return splitWords(cardIn(slot).getVar<HostHTMLLabel>("mBuff")->plainText());
  };
  // Two names and "+3" account for the five buffs, and in the next line five names and "+3" for
  // the eight.
  EXPECT_THAT(wordsOn("mEnemyNode1"), ElementsAre("Rage1", "Bleed1", "+3"));
  // The names aren't simply the first that fit: Bleed and Stun are shown though Spell ward,
  // Empower and Evasion before them are only counted.
  EXPECT_THAT(wordsOn("mEnemyNode2"), ElementsAre("Guard1", "Armour1", "Vigour1", "Bleed1", "Stun1", "+3"));
  expectBuffsFitTheCard(card(), {"Rage1", "Armour1", "Barrier1", "Bleed1", "Taunt1"});
  expectBuffsFitTheCard(cardIn("mEnemyNode2"),
                        {"Guard1", "Armour1", "Vigour1", "Spell ward1", "Empower1", "Evasion1", "Bleed1", "Stun1"});
}

TEST_F(IdleFightTest, ALateEndOfTheResultAnimationLeavesANewFightAlone) {
  // The first blow lasts 3 seconds, so the fight is still running when the animation started next
  // comes to its end.
  pushFight(fight(hit(1, 3000) + hit(2)));
  page().embed("mHintAniNode", "BattleHintAni").runAnimation("win");
  wait(3.2);
  // Had the animation's end closed the running fight, the second blow wouldn't be the last line.
  EXPECT_EQ(lastLine(), "[1] Ann hits Rat for 2.");
}

TEST_F(IdleFightTest, TheLogKeepsFiftyLinesAndHoldsStillUnderAFinger) {
  std::string actions;
  // The first 58 blows take no time and the last two 3 seconds each, so after the wait blow 59 is
  // on show and blow 60 is still to come.
  for (int damage = 1; damage <= 60; ++damage) actions += hit(damage, damage < 59 ? 0 : 3000);
  pushFight(fight(actions));
  wait(2.5);
  ASSERT_EQ(lines().size(), 50u);
  // Fifty lines that end with blow 59 begin with blow 10; the greeting and the blows 1 to 9 have
  // been dropped.
  EXPECT_THAT(lines().front(), HasSubstr("for 10."));
  EXPECT_THAT(lines().back(), HasSubstr("for 59."));

  auto& log = page().node<ScrollView>("mBattleContent");
  // An offset of 0 is the end of the log, where new lines appear. The next lines scroll away from
  // it and mark the log as being moved, so blow 60 is added without pulling the view back.
  EXPECT_EQ(log.contentOffset().y, 0);
  log.setContentOffset({0, -200});
  game().use<BattleState>().chatPageInMove = true;
  wait(3);
  EXPECT_THAT(lastLine(), HasSubstr("for 60."));
  EXPECT_EQ(log.contentOffset().y, -200);
}

TEST_F(IdleFightTest, ABossResultPopsUpOnlyOverAnotherPageAndLeavesByItself) {
  // The blow lasts half a second, so the result is due within the waits below. The first time the
  // battle page is on top and shows it itself.
  const std::string boss = fight(hit(1, 500), "battleType: 2 fightResult: 1 award { coin: 3 exp: 4 }");
  pushFight(boss);
  wait(1);
  EXPECT_EQ(topPage(), "BattlePage");

  // The boss's name in the result comes from this announcement, not from the fight.
  play("change MainScenePage\npush NEXT_BATTLE_TYPE_S battleType: 2 name: 'Tusker' waitTime: 0");
  pushFight(boss);
  wait(2.5);
  ASSERT_EQ(topPage(), "BattleResultPopPage");
  EXPECT_THAT(lines("BattleResultPopPage", "mContent"),
              ElementsAre("Battle Result", "You have defeated Tusker!", "Experience +4, coins +3"));
  wait(4);
  EXPECT_EQ(topPage(), "MainScenePage");
}

TEST_F(IdleFightTest, TheSamePlayersLogInEndsTheFightWithAWelcome) {
  pushFight(fight(hit(1, 9000) + hit(2)));
  // Ends the fight with its result at once: the blow for 2 isn't played, and the welcome follows
  // the victory.
  BattleFightHelper_reloginPlayerUnchange(game());
  wait(0.1);
  EXPECT_THAT(lines(), ElementsAre(HasSubstr("You meet"), HasSubstr("for 1."), "Victory!", "Welcome back!"));

  wait(1.1);
  ASSERT_THAT(lastLine(), StartsWith("Searching"));
  Node& log = page().node<ScrollView>("mBattleContent").container();
  // The lines are tagged from 1 on, so the number of children is the tag of the last. Its height
  // must fit under the lower edge of the line above, or the countdown would overlap it.
  const int last = static_cast<int>(log.children().size());
  EXPECT_LE(log.getChildByTag(last)->contentSize().height, log.getChildByTag(last - 1)->position().y)
      << "an empty line has room for the countdown that takes it over";
}

TEST_F(IdleFightTest, TheSampleFightsLoopQuietlyAndLeaveNothingToTheNextPlayer) {
  options.noSample = false;
  // Long enough for the sample's fights to follow one another; a queue that ran dry would show as
  // a line of searching.
  wait(85);
  EXPECT_THAT(pages(), ElementsAre("BattlePage"));
  EXPECT_THAT(floats(), IsEmpty());
  // The double negation means that no request is anything but a heartbeat. It also holds if
  // nothing was sent.
  EXPECT_THAT(sent(), Not(Contains(Not(StartsWith("HEARTBEAT")))));
  EXPECT_THAT(lines(), Not(Contains(HasSubstr("Searching"))));
  EXPECT_THAT(lines(), Contains(HasSubstr("Aldric")));

  play("relogin other\nwait 2");
  EXPECT_EQ(textOf("mBattleStatisticsName"), "Copperdeep Mine");
  EXPECT_THAT(lines(), Contains(HasSubstr("Mirelle")));
  // Looks at the whole text on show, so a card, a report or a log line kept from the player before
  // would be found.
  EXPECT_THAT(shownText(), Not(HasSubstr("Aldric")));
}

}  // namespace
