// Who gets a touch, and how scroll views follow it.
#include "SceneFixture.h"
#include "host/scene/MenuItemImage.h"
#include "host/scene/ScrollView.h"
#include "host/scene/TouchLayer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Drives a scene with simulated touches and checks which button, layer, layout or list answers
// them. Each test shows a page written as markup, taps or drags at points on it, and then reads
// either the event names gathered in the fixture's events or the offset of a scroll view. Events
// pile up in order, so a test that checks twice empties them in between or expects the whole
// history.
constexpr Point kMiddle{320, 480};

class TouchTest : public SceneFixture {
 protected:
  // Records a layer's name once per touch, when it ends. The handler holds its own copy of the
  // name, since it runs long after this call has returned.
  void listenTo(Layout& page, const std::string& name) {
    page.getVar<TouchLayer>(name)->setTouchHandler([this, name](const Touch& touch) {
      if (touch.phase == TouchPhase::Ended) events.push_back(name);
    });
  }
};

TEST_F(TouchTest, OnlyTheTopmostButtonThatTakesTapsIsPressed) {
  Layout& page = show(R"(<button event='under'/><button event='top' name='mTop'/><button/>
                         <button event='off' disabled='true'/><stack hidden='true'><button event='hidden'/></stack>)");
  // The scene reports the layout's name before the page gets the event, so one tap leaves "Page"
  // and then "top".
  scene.onButtonPressed = [&](std::string_view layout, std::string_view, int) { events.emplace_back(layout); };
  EXPECT_TRUE(scene.wouldTapReach(kMiddle, *page.getVar<MenuItemImage>("mTop")));
  tap(kMiddle);
  EXPECT_THAT(events, ElementsAre("Page", "top"));

  events.clear();
  // Three touches that must press nothing: one that leaves the button before it ends, one during
  // which touches are blocked, and one whose button is removed while it is held. The last must not
  // fall through to the button beneath.
  drag(kMiddle, {10, 10});
  scene.touchBegan(kMiddle);
  scene.showNoTouch();
  scene.touchEnded(kMiddle);
  tap(kMiddle);
  scene.hideNoTouch();
  scene.touchBegan(kMiddle);
  page.getVarNode("mTop")->removeFromParent();
  scene.endFrame();
  scene.touchEnded(kMiddle);
  EXPECT_THAT(events, ElementsAre());
}

TEST_F(TouchTest, AModalLayerKeepsTouchesFromWhatIsBeneathIt) {
  Layout& page = show(R"(<touch name='first' priority='-1'/><button event='under' w='fill' h='fill'/>
                         <touch name='modal' swallow='true'><button event='popup'/></touch><touch name='tip'/>)");
  for (const char* name : {"first", "modal", "tip"}) listenTo(page, name);
  tap(kMiddle);
  // The layer with priority -1 hears the touch first although it lies at the bottom. The popup's
  // button then takes the touch from its own layer, so "modal" is absent.
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("first", "tip", "popup"));
  // Beside the popup the modal layer itself takes the touch, and "under", which fills the page,
  // still gets nothing.
  tap({10, 10});
  EXPECT_THAT(events, ElementsAre("first", "tip", "modal"));
}

TEST_F(TouchTest, AnEventGoesToTheNearestHandlerWhichMayRemoveItsLayout) {
  Layout& page =
      show("<layout use='Card' name='mCard' tag='3'/>", "<layout name='Card'><button event='onView'/></layout>");
  tap(kMiddle);
  // With neither the card nor the page listening, the event is reported as an error that names the
  // layout and the event.
  page.registerFunctionHandler(nullptr);
  tap(kMiddle);
  EXPECT_THAT(diagnostics.takeErrors(), ElementsAre(HasSubstr("Card:onView")));

  Layout& card = *page.getVar<Layout>("mCard");
  card.registerFunctionHandler([&](std::string_view event, int tag) {
    // The handler unregisters itself and then goes on using its captures, so the layout must keep
    // the running function alive until it returns.
    card.registerFunctionHandler(nullptr);
    card.removeFromParent();
    events.push_back(std::string(event) + std::to_string(tag));
  });
  tap(kMiddle);
  runFrames(1);
  EXPECT_THAT(events, ElementsAre("onView", "onView3"));
  EXPECT_EQ(page.getVarNode("mCard"), nullptr);
}

TEST_F(TouchTest, AListClipsItsButtonsAndIsDraggedByThem) {
  Layout& page =
      show("<scroll name='mList' h='200'><for i='1..5'><button name='m{i}' event='on{i}' h='100'/></for></scroll>");
  ScrollView& list = *page.getVar<ScrollView>("mList");
  // The list covers y from 380 to 580, so this tap lands below it, where the clipped third button
  // would be.
  tap({320, 330});
  drag({320, 400}, {320, 450});
  // Five buttons of 100 in a view of 200 start at -300, the top; the drag of 50 brings that to
  // -250. No button is pressed.
  EXPECT_EQ(list.contentOffset().y, -250);
  EXPECT_THAT(events, ElementsAre());
  // A move this small still counts as a tap.
  drag({320, 400}, {322, 405});
  EXPECT_THAT(events, ElementsAre("on3"));

  drag({320, 400}, {320, 950});
  EXPECT_EQ(list.contentOffset().y, 0);
  scene.scroll(kMiddle, 30);
  EXPECT_EQ(list.contentOffset().y, -30);
  list.scrollToNode(*page.getVarNode("m2"));
  // The node is brought to the top of the view, whose upper edge is at 580.
  EXPECT_EQ(page.getVarNode("m2")->visibleBounds(), (Rect{240, 480, 160, 100}));
}

TEST_F(TouchTest, NestedListsEachTakeTheDragsAlongThem) {
  Layout& page = show(R"(<scroll name='mOuter'>
                           <scroll name='mInner' direction='horizontal' h='600'><space w='2000'/></scroll><space h='1400'/>
                         </scroll>)");
  ScrollView& outer = *page.getVar<ScrollView>("mOuter");
  ScrollView& inner = *page.getVar<ScrollView>("mInner");
  // The first drag runs mostly sideways and moves the inner list alone, without its 30 upwards.
  // The second runs mostly upwards and takes the outer list from -1040 to -1000.
  drag(kMiddle, kMiddle + Point{-100, 30});
  drag(kMiddle, kMiddle + Point{-20, 40});
  EXPECT_EQ(inner.contentOffset(), (Point{-100, 0}));
  EXPECT_EQ(outer.contentOffset(), (Point{0, -1000}));

  inner.setContentOffsetInDuration({-700, 0}, 0.3f);
  // 18 frames at 60 a second are the 0.3 seconds asked for.
  runFrames(18);
  EXPECT_EQ(inner.contentOffset().x, -700);
}

TEST_F(TouchTest, AFlungListGlidesToRestAndAPulledOneSpringsBack) {
  ScrollView& list = *show("<scroll name='mList'><space h='5000'/></scroll>").getVar<ScrollView>("mList");
  const float top = list.contentOffset().y;
  list.setBounceable(true);
  drag(kMiddle, kMiddle - Point{0, 100});
  EXPECT_LT(list.contentOffset().y, top);
  runFrames(30);
  EXPECT_EQ(list.contentOffset().y, top);

  scene.touchBegan({320, 100});
  // A frame passes after each move, so the list has a speed when the finger lifts. The finger
  // covers 90, and the glide has to supply the rest of the 200 expected below.
  for (const float y : {130.f, 160.f, 190.f}) {
    scene.touchMoved({320, y});
    runFrames(1);
  }
  scene.touchEnded({320, 190});
  runFrames(120);
  const float rest = list.contentOffset().y;
  EXPECT_GT(rest, top + 200);
  runFrames(1);
  EXPECT_EQ(list.contentOffset().y, rest);
}

}  // namespace
