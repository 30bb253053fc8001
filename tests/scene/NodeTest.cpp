// The node tree, actions and timelines.
#include "SceneFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Exercises nodes in a live scene: their coordinate spaces and draw order, the actions that run on
// them, and the timelines of a layout. Tests step time by hand, either with scene.update for one
// exact stretch or with runFrames for sixtieths of a second that also end each frame. Actions made
// by note append to the same events list that the fixture uses for button events, so the order and
// number of calls can be compared.
class NodeTest : public SceneFixture {
 protected:
  Node& addNode() {
    // The root holds the node after this, which keeps the returned reference valid until the node
    // is removed.
    const auto node = scene.make<Node>();
    scene.root().addChild(node);
    return *node;
  }

  Action note(const std::string& text) {
    // The text is copied into the action, since the call happens in a later update, when the
    // argument is gone.
    return Action::call([this, text] { events.push_back(text); });
  }
};

TEST_F(NodeTest, SpacesFollowAnchorScaleAndRotation) {
  Node& parent = addNode();
  parent.setContentSize({100, 40});
  parent.setAnchorPoint({0.5f, 0.5f});
  parent.setPosition({300, 200});
  parent.setScale(2);
  const auto child = scene.make<Node>();
  child->setContentSize({10, 10});
  child->setPosition({90, 30});
  parent.addChild(child);
  // The parent's lower left corner is at 300 - 50 * 2 = 200 and 200 - 20 * 2 = 160. The child
  // starts 90 * 2 and 30 * 2 from there, at 380 and 220.
  EXPECT_EQ(child->worldBounds(), (Rect{380, 220, 20, 20}));

  parent.setRotation(90);
  // Rotation is clockwise about the anchor. The child's centre was 90 right of and 30 above it,
  // and is now 30 right and 90 below, at 330, 110.
  EXPECT_TRUE(child->containsWorldPoint({330, 110}));
  EXPECT_NEAR(child->convertToNodeSpace({330, 110}).x, 5, 0.01);

  // A scale of zero can't be inverted, so no world point may count as inside.
  parent.setScaleX(0);
  EXPECT_FALSE(child->containsWorldPoint({300, 200}));
}

TEST_F(NodeTest, ChildrenAreKeptInDrawOrder) {
  Node& parent = addNode();
  int tag = 0;
  for (const int zOrder : {1, 0, 1, -1}) parent.addChild(scene.make<Node>(), zOrder, ++tag);
  // The value doesn't change, but setting it moves the node behind its equals in the list, so tag
  // 1 ends up after tag 3.
  parent.getChildByTag(1)->setZOrder(1);
  std::vector<int> tags;
  for (const auto& child : parent.children()) tags.push_back(child->tag());
  EXPECT_THAT(tags, ElementsAre(4, 2, 3, 1));
  // A node can't take its own ancestor as a child, which would close a loop in the tree.
  EXPECT_THROW(parent.getChildByTag(2)->addChild(parent.shared_from_this()), std::invalid_argument);
}

TEST_F(NodeTest, ASequenceCarriesSpareTimeIntoItsNextStep) {
  Node& node = addNode();
  node.runAction(Action::sequence({Action::delay(0.5f), note("go"), Action::moveBy(1, {100, 0}), note("done")}));
  // The delay uses 0.5 and the remaining 0.25 goes into the move, a quarter of 100. The move then
  // needs 0.75 more, which is 45 frames.
  scene.update(0.75f);
  EXPECT_EQ(node.position(), (Point{25, 0}));
  runFrames(44);
  EXPECT_THAT(events, ElementsAre("go"));
  runFrames(1);
  EXPECT_THAT(events, ElementsAre("go", "done"));
  EXPECT_EQ(node.position(), (Point{100, 0}));
  EXPECT_FALSE(node.hasActions());
}

TEST_F(NodeTest, ANodeMayRemoveItselfAndDiesWithItsActionsAtTheEndOfTheFrame) {
  // This reference doesn't keep the node alive, so it can show when the node dies.
  const NodeRef<> node = addNode();
  node->runAction(Action::sequence({Action::call([node] { node->removeFromParent(); }), note("same sequence")}));
  node->runAction(note("other action"));
  // Removal stops the rest of the sequence and the node's other action within the same update, yet
  // the object lasts until endFrame.
  scene.update(1);
  EXPECT_TRUE(node);
  scene.endFrame();
  EXPECT_FALSE(node);
  EXPECT_THROW(node->tag(), std::logic_error);
  EXPECT_THAT(events, ElementsAre());
}

TEST_F(NodeTest, AFailingActionIsReportedOnceAndOthersGoOn) {
  Node& node = addNode();
  node.runAction(Action::repeatForever(
      Action::sequence({Action::call([] { throw std::runtime_error("broken"); }), Action::delay(0.1f)})));
  node.runAction(Action::repeatForever(Action::sequence({Action::delay(0.5f), note("tick")})));
  // The broken sequence would come round about ten times in this second. One report shows that it
  // was dropped after its first failure.
  runFrames(60);
  EXPECT_THAT(diagnostics.takeErrors(), ElementsAre(HasSubstr("broken")));
  EXPECT_THAT(events, ElementsAre("tick", "tick"));
}

constexpr const char* kAnimated = R"(
  <node name='mCard' w='10' h='10' x='0' y='0' hidden='true'/>
  <timeline name='pop' length='1'>
    <show node='mCard'/>
    <move node='mCard' y='100' for='0.5'/>
    <move node='mCard' y='40' at='0.5'/>
    <fade node='mCard' to='0 1' at='0.5'/>
  </timeline>
  <timeline name='idle' length='0.5' autoplay='true'/>
  <timeline name='spin' length='1' loop='true'><rotate node='mCard' to='360'/></timeline>)";

TEST_F(NodeTest, ATimelineAnimatesOverWhatThePageSetsUntilTheNextUndoesIt) {
  Layout& page = show(kAnimated);
  Node& card = *page.getVarNode("mCard");
  page.runAnimation("pop");
  EXPECT_TRUE(card.isVisible());
  EXPECT_EQ(card.opacity(), 0);

  card.setPosition({200, 500});
  // At 0.75 the second move is halfway from 100 to 40. Its 70 counts downwards from the 500 that
  // the page has set, giving 430.
  scene.update(0.75f);
  EXPECT_EQ(card.worldBounds().top(), 430);
  EXPECT_EQ(card.opacity(), 0.5f);
  scene.update(5);
  EXPECT_EQ(card.worldBounds().top(), 460);

  // None of the timelines above has this name, yet it reports no error and just takes back what
  // pop did. The position set by the page stays.
  page.runAnimation("Default Timeline");
  EXPECT_EQ(card.worldBounds().top(), 500);
  EXPECT_FALSE(card.isVisible());
}

TEST_F(NodeTest, OnlyATimelineThatRunsOutIsDoneEvenWhileHidden) {
  Layout& page = show(kAnimated);
  page.setVisible(false);
  page.setAnimationDoneHandler([&](std::string_view name) {
    page.runAnimation(name == "idle" ? "pop" : "spin");
    events.emplace_back(name);
  });
  // The idle timeline starts by itself and ends after 30 frames. Its handler starts pop, which is
  // then half done.
  runFrames(60);
  EXPECT_THAT(events, ElementsAre("idle"));
  // Starting pop again cuts off the running one, which must not count as done, and begins a full
  // second anew.
  page.runAnimation("pop");
  runFrames(59);
  EXPECT_THAT(events, ElementsAre("idle"));
  // The first of these frames finishes pop and starts spin, which loops and therefore never
  // reports an end.
  runFrames(200);
  EXPECT_THAT(events, ElementsAre("idle", "pop"));

  page.runAnimation("missing");
  EXPECT_THAT(diagnostics.takeErrors(), ElementsAre(HasSubstr("missing")));
  EXPECT_EQ(page.runningAnimation(), "spin");
}

}  // namespace
