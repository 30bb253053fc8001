// The page framework and the main frame's rules.
#include <set>
#include <sstream>

#include "host/Log.h"
#include "host/scene/Scene.h"
#include "host/services/TimeCalculator.h"
#include "runtime/ProbeTest.h"

namespace {

using PageTest = ProbeTest;

// The calls only queue their work, so nothing is heard until wait() plays a frame. The queue then
// runs in order: the first refresh finds A open, B was never pushed, and the last refresh comes
// after A has gone.
TEST_F(PageTest, NavigationWaitsForTheEventsEndAndKeepsItsOrder) {
  PageManager::pushPage(game(), "A");
  PageManager::refreshPage(game(), "A", "one");
  PageManager::refreshPage(game(), "B", "unheard");
  PageManager::popPage(game(), "A");
  PageManager::refreshPage(game(), "A", "too late");
  EXPECT_THAT(heard(), IsEmpty());
  wait();
  EXPECT_THAT(heard(), ElementsAre("A enter", "A refresh one", "A exit"));
}

TEST_F(PageTest, PushingAnOpenPageRaisesItAndCoveredPagesGoOnHearing) {
  // The second push of A gives no second "enter"; it only moves A above B, which is why B comes
  // before A in what is heard below.
  for (const char* name : {"A", "B", "A"}) open(name);
  EXPECT_EQ(topPage(), "A");
  push(ZQ_pb::NEW_MSG_SYNC_S);
  // Only B stops listening, so the second packet adds one "A packet" and nothing from B.
  probe("B").removePacket(ZQ_pb::NEW_MSG_SYNC_S);
  push(ZQ_pb::NEW_MSG_SYNC_S);
  play("fail timeout");
  EXPECT_THAT(heard(), ElementsAre("A enter", "B enter", "B packet", "A packet", "A packet", "B failure", "A failure"));
}

TEST_F(PageTest, AFailedRequestIsToldOnceHoweverManyPagesHearOfIt) {
  // Each failure with the messages it should float. The last two float none, yet both pages still
  // hear of them.
  const std::pair<const char*, Strings> failures[] = {{"send", {language("@RequestNotSent")}},
                                                      {"timeout", {language("@RequestTimedOut")}},
                                                      {"connect", {}},
                                                      {"packet", {}}};
  for (const char* name : {"A", "B"}) open(name);
  // Drops the two "enter" notes, so that each round below sees its own failure alone.
  heard();
  for (const auto& [failure, told] : failures) {
    play(std::string("fail ") + failure);
    EXPECT_EQ(floats(), told) << failure;
    EXPECT_THAT(heard(), ElementsAre("A failure", "B failure")) << failure;
  }
}

TEST_F(PageTest, ChangingPageClosesPopupsUnlessAskedNotTo) {
  open("B");
  // A becomes the main page underneath while the popup B stays on top. showFightPage() then closes
  // both, the popup first, and an empty page name means that no main page covers the battle page.
  PageManager::changePage(game(), "A", /*popAll=*/false);
  wait();
  EXPECT_EQ(PageManager::getCurShowPageName(game()), "A");
  EXPECT_EQ(topPage(), "B");
  PageManager::showFightPage(game());
  wait();
  EXPECT_EQ(PageManager::getCurShowPageName(game()), "");
  EXPECT_THAT(heard(), ElementsAre("B enter", "A enter", "B exit", "A exit"));
}

TEST_F(PageTest, AMainPageThatClosesItselfUncoversTheBattlePageAndLeavesThePopups) {
  PageManager::changePage(game(), "A");
  wait();
  open("B");
  // The page closes itself here rather than being changed for another, and the popup above it has
  // to stay.
  probe("A").close();
  wait();
  EXPECT_EQ(PageManager::getCurShowPageName(game()), "");
  EXPECT_EQ(topPage(), "B");
  EXPECT_THAT(heard(), ElementsAre("A enter", "B enter", "A exit"));
}

TEST_F(PageTest, AFailureOrAnUnknownEventIsReportedAndThePageGoesOn) {
  // The unknown node is reported and skipped, so the title after it in the same call is still set
  // to 2.
  open("A").setText({{"mNowhere", 1}, {"mTitle", 2}});
  // Three events: a handler that throws, a name without a handler, and a numbered one whose "03"
  // reaches the handler as 3.
  play("tap onThrow\ntap onNobody\ntap onFeet03");
  EXPECT_THAT(errors(), ElementsAre(HasSubstr("mNowhere"), HasSubstr("out of order"), HasSubstr("onNobody")));
  EXPECT_EQ(textOf("mTitle"), "2");
  EXPECT_THAT(heard(), Contains("A feet 3"));
  EXPECT_THAT(calls(), Not(Contains(HasSubstr("Debug info"))));
}

TEST_F(PageTest, ExitEndsWhatTheShowingStarted) {
  ProbePage& page = open("A");
  page.startTimer("probe", 60);
  page.after(0.1, [&] { page.note("soon"); });
  // Due at 1 s, when the page has been closed and opened again: the test runs past 1.5 s, so a
  // call left over from the first showing would be heard in the second.
  page.after(1, [&] { page.note("late"); });
  page.blockTouch();
  wait(0.5);
  page.close();
  wait();
  open("A");
  wait(1);
  EXPECT_THAT(heard(), ElementsAre("A enter", "A soon", "A exit", "A enter"));
  EXPECT_FALSE(host().timers().hasKey("probe"));
  EXPECT_FALSE(host().scene().isTouchBlocked());
}

TEST_F(PageTest, TypedTextReachesOnlyThePageThatAskedLast) {
  open("A");
  open("B");
  heard();
  // B asks first and A last, so the one typed text goes to A although B is the page on top.
  for (const char* name : {"B", "A"}) {
    probe(name).askInput("", [&, name](const std::string& text) { probe(name).note(text); });
  }
  play("type two words");
  EXPECT_THAT(heard(), ElementsAre("A two words"));
}

TEST_F(PageTest, ARemadePageFinishesItsShowingOnTheOldObject) {
  const ProbePage* old = &open("A");
  // The catalogue makes a new object for the name while the old one is still on screen. The tap
  // has to reach the old one: its exit is noted, and the new object notes no entry.
  game().use<PageCatalogue>().remake("A");
  EXPECT_NE(&probe("A"), old);
  tap("onClose");
  EXPECT_THAT(heard(), ElementsAre("A enter", "A exit"));
}

TEST_F(PageTest, ARowFarDownCanRebuildItsOwnList) {
  ProbePage& page = open("A");
  for (const bool plain : {false, true}) {
    // A std::function, so that the row handlers can call it again by reference. It has to outlive
    // the taps below, which run those handlers.
    std::function<void(size_t)> show = [&](size_t count) {
      const auto bind = [&](Row& row) {
        row.setText("mName", row.index());
        // The index is copied, because show() rebuilds the list, and with it the row whose handler
        // is running.
        row.on("onRow", [&, index = row.index()] { show(index); });
      };
      page.list("mContent").showRows("ProbeRow", count, bind, {.plain = plain});
    };
    show(50);
    // Rows are counted from 1 here and from 0 in index(): row 40 has index 39 and leaves 39 rows,
    // then row 4 has index 3 and leaves 0, 1 and 2.
    tap("onRow", "ProbeRow", 40);
    EXPECT_EQ(rowCount("ProbeRow"), 39);
    tap("onRow", "ProbeRow", 4);
    EXPECT_THAT(column("mName", "ProbeRow"), ElementsAre("0", "1", "2"));
  }
}

TEST_F(PageTest, AShortListGivesBackTheRoomItsRowsLeaveEmpty) {
  ProbePage& page = open("A");
  const auto bounds = [&](std::string_view name) { return page.node(name).worldBounds(); };
  // Four rows fill the list and change nothing. Two leave 100 of its 300 empty, so the box loses
  // 100 about its own centre: the title comes down by 50 and the footer goes up by 50.
  for (const size_t rows : {4, 2}) {
    // Measured before the list is filled, so that each round compares the layout with itself
    // before the shrink.
    const Rect box = bounds("mBox");
    const Rect title = bounds("mTitle");
    const Rect footer = bounds("mFooter");
    const float spare = rows < 3 ? 100 : 0;
    ListView& list = page.list("mContent");
    list.showRows("ProbeRow", rows, [](Row&) {});
    list.shrinkToRows(page.node("mBox"));
    EXPECT_FLOAT_EQ(bounds("mBox").height, box.height - spare) << rows;
    EXPECT_FLOAT_EQ(bounds("mBox").center().y, box.center().y) << rows;
    EXPECT_FLOAT_EQ(bounds("mTitle").y, title.y - spare / 2) << rows;
    EXPECT_FLOAT_EQ(bounds("mFooter").y, footer.y + spare / 2) << rows;
    EXPECT_FLOAT_EQ(bounds("mFrame").height, 300 - spare) << rows;
    EXPECT_FLOAT_EQ(bounds("mContent").y, bounds("mFrame").y) << rows;
    EXPECT_FLOAT_EQ(bounds("mContent").top(), bounds("mFrame").top()) << rows;
  }
}

TEST_F(PageTest, ARowThatFailsLeavesTheOthersDrawn) {
  open("A").list("mContent").show("ProbeRow", std::vector{0, 7, 1}, [](Row& row, size_t index) {
    // at(7) throws for an array of two, which leaves the middle row's name empty and gives the one
    // error counted below; the row after it is still drawn.
    row.setText("mName", std::array{"first", "second"}.at(index));
  });
  EXPECT_THAT(column("mName", "ProbeRow"), ElementsAre("first", "", "second"));
  EXPECT_EQ(errors().size(), 1U);
}

TEST_F(PageTest, ALoggingPageNamesTheDefaultMethodsThatItsEventsCallAndNoneOfItsOwn) {
  struct LoggingPage : Page {
    LoggingPage(Game& game, const std::string& name) : Page(game, name, {.layoutFile = "Probe", .showLog = true}) {}
  };
  struct OwnPage final : LoggingPage {
    explicit OwnPage(Game& game) : LoggingPage(game, "Own") {
      // Does nothing, so that Own is still open after the tap to hear the packet.
      on("onClose", [] {});
      on(ZQ_pb::NEW_MSG_SYNC_S, [] {});
    }
    // These three overrides are the page's own and must stay out of the log, which leaves
    // onExecute and onInit as the default methods that it names.
    void onLoad() override { loadLayoutFile("Probe"); }
    void onEnter() override {}
    void onPacketError() override {}
  };
  game().use<PageCatalogue>().add("Logged", [](Game& game) { return std::make_shared<LoggingPage>(game, "Logged"); });
  game().use<PageCatalogue>().add("Own", [](Game& game) { return std::make_shared<OwnPage>(game); });
  setLogLevel(LogLevel::info);
  testing::internal::CaptureStderr();
  PageManager::pushPage(game(), "Logged");
  PageManager::pushPage(game(), "Own");
  play("wait 0.1\nfail timeout\ntap onClose");
  push(ZQ_pb::NEW_MSG_SYNC_S);
  const std::string log = testing::internal::GetCapturedStderr();
  // The level is put back once the log has been taken, so that later tests don't run at info.
  setLogLevel(LogLevel::warning);
  for (const char* line :
       {"Logged   onLoad  called!", "Logged   onEnter  called!", "Logged   onPacketError  called!"}) {
    EXPECT_THAT(log, HasSubstr(line));
  }
  EXPECT_THAT(log, Not(HasSubstr("   host")));

  // A set keeps each different line once and in alphabetical order, however often the method was
  // called.
  std::set<std::string> ownLines;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (const size_t at = line.find("Own   "); at != std::string::npos) ownLines.insert(line.substr(at));
  }
  EXPECT_THAT(ownLines, ElementsAre("Own   onExecute  called!", "Own   onInit  called!"));
}

TEST_F(PageTest, WhatAFrameAsksToDrawIsDrawnOnceAsLastAskedBeforeItEnds) {
  ProbePage& below = open("A");
  ProbePage& above = open("B");
  // B would otherwise note each packet of the burst itself.
  above.removePacket(ZQ_pb::NEW_MSG_SYNC_S);
  heard();
  int asked = 0;
  // A burst, in which each packet asks for the list and each refresh for the title.
  below.on(ZQ_pb::NEW_MSG_SYNC_S, [&] {
    // Each packet asks again under the same key and takes the next number, so the last request
    // replaces the first two and "list 3" is the only one drawn. The refresh sent while drawing is
    // still heard in the same frame.
    below.redraw("list", [&, last = ++asked] {
      below.note(numbered("list ", last));
      PageManager::refreshPage(game(), "A", "told");
    });
  });
  below.onRefresh("Burst", [&] { below.redraw("title", [&] { below.note("title"); }); });
  for (int i = 0; i < 3; ++i) {
    receive(ZQ_pb::NEW_MSG_SYNC_S);
    PageManager::refreshPage(game(), "Burst");
  }
  above.redraw("list", [&] { above.note("list"); });
  // B closes with a redraw pending, which is then dropped: only its exit is heard.
  above.close();
  EXPECT_THAT(heard(), IsEmpty());

  wait();
  EXPECT_THAT(heard(), ElementsAre("B exit", "A list 3", "A title", "A refresh told"));
  wait();
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(PageTest, PagesThatAnswerEachOtherForeverDoNotHangTheClient) {
  // Each refresh asks for the next, so the queue would never empty. The frame has to give up and
  // report it once.
  open("A").onRefresh("Echo", [this] { PageManager::refreshPage(game(), "Echo"); });
  PageManager::refreshPage(game(), "Echo");
  wait();
  EXPECT_THAT(errors(), ElementsAre(HasSubstr("never came to rest")));
}

}  // namespace
