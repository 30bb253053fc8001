// The recycled list.
#include "SceneFixture.h"
#include "host/scene/ReViScrollViewFacade.h"
#include "host/scene/ScrollView.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The view is 600 by 300, at the window's bottom left.
class RecycledListTest : public SceneFixture {
 protected:
  // Arranges the named layouts and hands them to the list with a bind that tags each view with its
  // entry's index, which shown reads back, and counts the calls. Unless keepPosition is set, the
  // list starts again at its top.
  void fill(const Strings& layouts, ReViScrollViewFacade::Flow flow = {}, bool keepPosition = false) {
    // The list goes on calling this while it scrolls, long after fill has returned, so it may
    // capture the fixture but no locals.
    const auto bind = [this](Layout& row, size_t index) {
      row.setTag(static_cast<int>(index));
      ++binds;
    };
    list.setEntries(list.arrange(layouts, flow), bind, keepPosition);
  }

  // The entries that the views were last filled with.
  std::vector<int> shown() const {
    std::vector<int> indexes;
    for (const auto& row : view.container().children()) indexes.push_back(row->tag());
    std::ranges::sort(indexes);
    return indexes;
  }

  // The members are initialised in this order: the page has to exist before its scroll view can be
  // found, and the list comes from that view. Row and Head give no width and take the 600 of the
  // list.
  ScrollView& view = *show("<scroll name='mList' w='600' h='300' at='bottom-left'/>",
                           R"(<layout name='Row' h='100'><button event='onRow'/></layout>
                              <layout name='Head' h='50'/><layout name='Cell' w='100' h='100'/>)")
                          .getVar<ScrollView>("mList");
  ReViScrollViewFacade& list = view.useFacade();
  int binds = 0;
};

TEST_F(RecycledListTest, AFewViewsServeALongListAndAreBoundOncePerEntry) {
  fill(Strings(5000, "Row"));
  EXPECT_THAT(shown(), ElementsAre(0, 1, 2));
  // The steps add up to 1025, so the view covers 1025 to 1325 and cuts into rows 10 and 13. Rows 0
  // to 13 have each been bound once, 14 in all.
  for (int step = 0; step < 41; ++step) scene.scroll({10, 10}, -25);
  EXPECT_THAT(shown(), ElementsAre(10, 11, 12, 13));
  EXPECT_EQ(binds, 14);

  list.scrollToEntry(4999);
  EXPECT_EQ(list.viewOf(4999)->worldBounds(), (Rect{0, 0, 600, 100}));
  EXPECT_EQ(list.viewOf(10), nullptr);
  // Four rows were the most in sight at one time, and the jump to the end makes no further views.
  EXPECT_EQ(list.viewCount(), 4u);
}

TEST_F(RecycledListTest, MixedRowsGridsAndHorizontalListsArePlacedInReadingOrder) {
  fill({"Head", "Row", "Row", "Head", "Row"}, {.gap = 10});
  // The list scrolls just far enough. Entry 3 spans 280 to 330, so the offset becomes 30, and
  // entry 2, which ends at 270, has its lower edge at 300 - 240 = 60.
  list.scrollToEntry(3);
  EXPECT_EQ(list.viewOf(3)->layoutName(), "Head");
  EXPECT_EQ(list.viewOf(2)->worldBounds(), (Rect{0, 60, 600, 100}));

  // Three entries per line make slots of 200, with each cell centred in its own: 400 + 50 = 450
  // for entry 2, then 50 on the second line for entry 3.
  fill(Strings(4, "Cell"), {.perLine = 3});
  EXPECT_EQ(list.viewOf(2)->worldBounds(), (Rect{450, 200, 100, 100}));
  EXPECT_EQ(list.viewOf(3)->worldBounds(), (Rect{50, 100, 100, 100}));

  view.setDirection(ScrollDirection::Horizontal);
  fill(Strings(50, "Cell"), {.gap = 100});
  // Entries are 200 apart, so entry 20 spans 4000 to 4100 and the view starts at 3500. Entry 17
  // ends exactly there and is not shown.
  list.scrollToEntry(20);
  EXPECT_THAT(shown(), ElementsAre(18, 19, 20));
  EXPECT_EQ(list.viewOf(20)->worldBounds(), (Rect{500, 100, 100, 100}));
}

TEST_F(RecycledListTest, TheBottomOfTheViewShowsTheLastEntryWholeWhateverItCutsAtTheTop) {
  // Holds the layouts of a list, the indexes in sight at its bottom in ascending order, and the
  // world frame of its last entry.
  struct Case {
    Strings layouts;
    std::vector<int> shown;
    Rect last;
  };
  const std::vector<Case> cases{
      {Strings(5, "Row"), {2, 3, 4}, {0, 0, 600, 100}},
      // Row 1 shows its lower half.
      {{"Row", "Row", "Row", "Row", "Head"}, {1, 2, 3, 4}, {0, 0, 600, 50}},
      // Shorter than the view, the list stays at its top.
      {{"Row", "Head"}, {0, 1}, {0, 150, 600, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layouts.size());
    fill(c.layouts);
    view.scrollToBottom();
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(list.viewOf(c.layouts.size() - 1)->worldBounds(), c.last);
  }
}

TEST_F(RecycledListTest, ARefilledListCanKeepItsPlaceWithinItsNewLength) {
  fill(Strings(20, "Row"));
  list.scrollToEntry(10);
  fill(Strings(30, "Row"), {}, true);
  EXPECT_THAT(shown(), ElementsAre(8, 9, 10));
  // The offset of 800 is too far for a list 500 long, so it is cut to 500 - 300 = 200, where row 2
  // begins.
  fill(Strings(5, "Row"), {}, true);
  EXPECT_THAT(shown(), ElementsAre(2, 3, 4));
}

TEST_F(RecycledListTest, ARowMayClearOrRefillItsListInItsEventOrItsBind) {
  const auto rows = list.arrange(Strings(9, "Row"), {});
  list.setEntries(rows, [&](Layout& row, size_t) {
    row.registerFunctionHandler([&](std::string_view, int) {
      // The row is still handling its event when the list drops it, so it has to outlive this call
      // for the next line to be valid.
      list.clearAllItems();
      row.setTag(7);
    });
  });
  tap({300, 150});
  runFrames(1);
  EXPECT_EQ(list.viewCount(), 0u);

  list.setEntries(rows, [&](Layout&, size_t index) {
    // The refill replaces the entries in the middle of the outer pass, which must not go on with
    // the old ones. Only the bind made by fill counts, hence 2 for the two heads.
    if (index == 1) fill({"Head", "Head"});
  });
  EXPECT_THAT(shown(), ElementsAre(0, 1));
  EXPECT_EQ(binds, 2);

  // Every bind asks for another rebuild, which would never end, so the list gives up and reports
  // it.
  list.setEntries(rows, [&](Layout&, size_t) { list.refresh(); });
  EXPECT_THAT(diagnostics.takeErrors(), ElementsAre(HasSubstr("keep rebuilding")));
}

TEST_F(RecycledListTest, AFailingBindSparesTheOtherRows) {
  list.setEntries(list.arrange(Strings(3, "Row"), {}), [&](Layout&, size_t index) {
    // The exception stays with its own row: it is reported, and entries 1 and 2 are still bound.
    if (index == 0) throw std::runtime_error("no record");
    ++binds;
  });
  EXPECT_EQ(binds, 2);
  EXPECT_THAT(diagnostics.takeErrors(), ElementsAre(HasSubstr("no record")));
}

TEST_F(RecycledListTest, ARowRecycledUnderTheFingerIsNotTapped) {
  fill(Strings(9, "Row"));
  scene.touchBegan({300, 150});
  // The refill comes between press and release, so the view under the finger may now stand for
  // another entry.
  fill(Strings(8, "Row"));
  scene.touchEnded({300, 150});
  EXPECT_THAT(events, ElementsAre());
}

}  // namespace
