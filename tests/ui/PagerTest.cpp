/*
 * Turns pages by touch, by arrow and by call, and checks where the view comes to rest, which list
 * moved and when a page was bound. showLists() fills mContent with three lists, and its callbacks
 * record into lists, turns and binds for the tests to compare. dragBy() plays a whole touch
 * through the scene and then waits for the snap. A page is 600 wide and the gap 100, so page n
 * rests at 700 times n. onSwipe(), a gesture without pages, comes last.
 */
#include "host/scene/MenuItemImage.h"
#include "host/scene/ScrollView.h"
#include "ui/Pager.h"
#include "ui/Swipe.h"
#include "ui/ToolkitTest.h"

namespace {

constexpr Point kMiddle{320, 450};

class PagerTest : public ToolkitTest {
 protected:
  // Three lists, 700 apart.
  Pager& showLists(PagerOptions look = {.gap = 100}) {
    // Replaces any onTabChange the caller put into look, so turns sees every report.
    look.onTabChange = [this](size_t index) { turns.push_back(index); };
    const auto fill = [this](ListView& list, size_t index) {
      lists[index] = &list;
      ++binds;
      // keepOffset lets a list that is filled again stay where it was scrolled to.
      list.showRows("CommonHelpPopUpC", 100, [](Row&) {}, {.keepOffset = true});
    };
    pager(page, "mContent").showLists(3, fill, look);
    return pager(page, "mContent");
  }

  // One touch that moves by each step in turn.
  void dragBy(std::initializer_list<Point> steps, double rest = 0.5) {
    Point finger = kMiddle;
    host().scene().touchBegan(finger);
    // Steps are relative: finger adds them up, and the touch ends where the last step left it.
    for (const Point step : steps) host().scene().touchMoved(finger = finger + step);
    host().scene().touchEnded(finger);
    wait(rest);
  }

  // The content moves left as the pager goes forward, so its offset is negated to grow with the
  // index.
  float scrolled() { return -page.node<ScrollView>("mContent").contentOffset().x; }

  BarePage& page = openPage();
  std::map<size_t, ListView*> lists;
  std::vector<size_t> turns;
  int binds = 0;
};

TEST_F(PagerTest, SnapsOnceThePageItLeavesIsHalfOutOfSight) {
  // Half of a page is 300, and the gap does not count: 320 turns, while 290 and exactly 300 spring
  // back. A long drag may pass several pages but stops at the first or last. A drag that springs
  // back still reports its page once.
  const std::tuple<size_t, float, size_t> cases[] = {
      {0, -380, 1}, {0, -300, 0}, {1, 320, 0}, {1, 290, 1}, {0, -3000, 2}, {0, 900, 0}, {2, -500, 2},
  };
  for (const auto& [from, distance, to] : cases) {
    SCOPED_TRACE(distance);
    showLists({.index = from, .gap = 100});
    // Drops the reports of the earlier rounds.
    turns.clear();
    dragBy({{distance, 0}});
    EXPECT_THAT(turns, ElementsAre(to));
    EXPECT_FLOAT_EQ(scrolled(), 700.f * to);
  }
}

// A first move of 20 across and 30 up still goes to the pager; 10 across and 30 up goes to the
// list. The choice holds for the whole touch, so the 400 across that follow neither scroll the
// pager nor report a turn.
TEST_F(PagerTest, TheFirstMoveChoosesBetweenThePagerAndTheList) {
  showLists();
  const float top = lists[0]->offset().y;
  dragBy({{-20, 30}, {-100, 200}});
  EXPECT_EQ(lists[0]->offset().y, top);
  EXPECT_THAT(turns, ElementsAre(0));

  dragBy({{-10, 30}, {-400, 100}});
  EXPECT_GT(lists[0]->offset().y, top);
  EXPECT_EQ(scrolled(), 0);
  EXPECT_THAT(turns, ElementsAre(0));
}

TEST_F(PagerTest, ScrollingAListDuringASnapDoesNotStrandIt) {
  showLists().turnTo(1);
  // Stops in the middle of the snap. The upright drag belongs to the list, and the snap must still
  // arrive at 700.
  wait(0.1);
  dragBy({{0, 50}});
  EXPECT_FLOAT_EQ(scrolled(), 700);
}

// Only the page in sight is bound, so binds starts at 1, and turning back to a bound page adds
// nothing. Showing the lists anew binds just the visible one again, which makes 3, and it keeps
// its offset.
TEST_F(PagerTest, BindsAPageWhenItComesIntoSightAndKeepsItsList) {
  Pager& tabs = showLists();
  EXPECT_EQ(binds, 1);
  lists[0]->scrollTo(50);
  const Point halfWay = lists[0]->offset();

  tabs.turnTo(1);
  wait(0.5);
  tabs.turnTo(0);
  wait(0.5);
  EXPECT_EQ(binds, 2);

  showLists();
  EXPECT_EQ(binds, 3);
  EXPECT_EQ(lists[0]->offset(), halfWay);
}

TEST_F(PagerTest, ArrowsAndSwipesTurnOnePage) {
  addNode<MenuItemImage>(page, "mArrowLeft", {40, 60}, "onArrowLeft");
  addNode<MenuItemImage>(page, "mArrowRight", {600, 60}, "onArrowRight");
  // Index 9 is cut to the last page, 2. PagerArrows{} finds the two nodes above by their names.
  Pager& chapters = showLists({.index = 9, .swipeDistance = 200, .arrows = PagerArrows{}});
  EXPECT_EQ(chapters.index(), 2u);
  EXPECT_FALSE(isShown("mArrowRight"));

  tap("onArrowLeft");
  EXPECT_TRUE(isShown("mArrowRight"));
  // With a swipeDistance of 200, exactly 200 is too short and reports page 1 again, while 201
  // turns. Even 2000 turns a single page, unlike a free drag.
  dragBy({{200, 0}});
  dragBy({{201, 0}});
  EXPECT_FALSE(isShown("mArrowLeft"));
  dragBy({{-2000, 0}});
  EXPECT_THAT(turns, ElementsAre(1, 1, 0, 1));
}

// The callback detaches the pager while the pager is still calling it. The second drag then moves
// over a node that has none.
TEST_F(PagerTest, ItsCallbackMayEndIt) {
  pager(page, "mContent").show("CommonHelpPopUpC", 2, [](View&, size_t) {}, {.onTabChange = [this](size_t) {
                                 page.detach("mContent");
                               }});
  dragBy({{-400, 0}});
  dragBy({{400, 0}});
  EXPECT_EQ(page.attached<Pager>("mContent"), nullptr);
}

// Just over 100 counts, and exactly 100 does not. A swipe to the right gives -1, one to the left
// 1. The second onSwipe() on the same node must not take over, so its handler fails the test if it
// runs.
TEST_F(PagerTest, ASwipeMustPassItsDistanceAndKeepsItsFirstHandler) {
  std::vector<int> steps;
  onSwipe(page, "mContent", 100, [&](int step) { steps.push_back(step); });
  onSwipe(page, "mContent", 1, [](int) { ADD_FAILURE(); });
  for (const float distance : {100.f, 101.f, -100.f, -101.f}) dragBy({{distance, 0}}, 0);
  EXPECT_THAT(steps, ElementsAre(-1, 1));
}

}  // namespace
