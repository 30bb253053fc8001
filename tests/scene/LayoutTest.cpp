// The layout language.
#include "SceneFixture.h"
#include "host/scene/Label.h"
#include "host/scene/MenuItemImage.h"
#include "host/scene/Sprite.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using LayoutTest = SceneFixture;

// Checks the layout language from both sides: the frames and nodes that sound layouts build, and
// the errors that broken ones give. A test writes XML files with define or show, has the scene
// build layouts by name, and reads nodes back through getVarNode or getVar. The files must be
// written before the scene is first asked for a layout. A mistake inside one layout surfaces as an
// exception from createLayout, while an unclosed layout or a repeated name lands in diagnostics,
// from which the test has to take it.
TEST_F(LayoutTest, BoxesPlaceTheirChildren) {
  // Each stands in a layout of 400 by 300; the frame of "m" is given from the top left.
  const std::pair<std::string, Rect> cases[] = {
      {"<column pad='10' gap='5'><space h='20'/><scroll name='m'/><button/></column>", {10, 35, 380, 194}},
      {"<column><row><scroll name='m'/><sprite/></row><space h='100'/></column>", {0, 0, 336, 200}},
      {"<column><space/><sprite name='m' w='40' at='right'/></column>", {360, 260, 40, 40}},
      {"<row gap='10'><label text='@Four' size='20'/><panel name='m' w='fill' h='50%'/></row>", {50, 75, 350, 150}},
      {"<row><sprite/><column name='m'><label name='a' size='20' lines='2'/></column></row>", {64, 130, 336, 40}},
      {"<row align='spread'><sprite w='50'/><sprite name='m' w='50'/></row>", {250, 125, 50, 50}},
      {"<row><for i='1..3'><button/></for><button name='m'/></row>", {300, 122, 100, 56}},
      {"<grid cols='2' gap='20'><sprite/><sprite h='80'/><sprite/><sprite name='m' w='50'/></grid>",
       {280, 107, 50, 50}},
      {"<sprite name='m' w='20' at='bottom-right' x='5' y='10'/>", {375, 270, 20, 20}},
      {"<panel name='m' x='30' y='40' h='10' w='fill'/>", {30, 40, 370, 10}},
      {"<column name='m' at='center' w='70' pad='5 10'><label text='aaaa bbbb' size='20' wrap='true'/></column>",
       {165, 125, 70, 50}},
      {"<label name='m' text='ab' size='20' at='top-right' x='4'/>", {376, 0, 20, 20}},
      {"<column><label name='m' text='ab' size='20' h='40' align='center'/></column>", {190, 10, 20, 20}},
      {"<scroll><space h='500'/><sprite name='m'/></scroll>", {168, 500, 64, 64}},
      {"<column><sprite hidden='true'/><layout name='m' use='Strip'/></column>", {0, 64, 400, 74}},
  };
  // With its automatic height, Strip measures 64 for the sprite plus twice the padding of 5, which
  // is 74. The last case finds it at 64 because the hidden sprite above it still takes up its
  // place.
  std::string xml = "<layout name='Strip' h='auto' pad='5'><sprite/></layout>";
  int number = 0;
  // Every case becomes a layout named after its index. They are gathered in one string because a
  // second define of the same file would overwrite the first.
  for (const auto& [elements, frame] : cases) {
    xml += "<layout w='400' h='300' name='" + std::to_string(number++) + "'>" + elements + "</layout>";
  }
  define(xml);
  number = 0;
  // Fixed sizes and gaps come off before the rest is filled. In the first case the scroll gets 300
  // - 20 of padding - 20 of space - 56 of button - 10 of gaps = 194, and starts at 10 + 20 + 5 =
  // 35. The spread row divides its 300 of free width into three spaces of 100, so the second
  // sprite stands at 100 + 50 + 100 = 250.
  for (const auto& [elements, frame] : cases) {
    Rect bounds = scene.createLayout(std::to_string(number++))->getVarNode("m")->worldBounds();
    // World y grows upwards, so the distance from the top is the height less the upper edge. The
    // scroll of the first case has its upper edge at 265, which gives 35.
    bounds.y = 300 - bounds.top();
    EXPECT_EQ(bounds, frame) << elements;
  }
}

// The definitions sit in a file of their own, so this also shows that a layout can use templates
// and styles from another file.
TEST_F(LayoutTest, TemplatesLoopsAndStylesExpand) {
  define(R"(
    <color name='gold' value='#ffd000'/>
    <style name='label' size='10'/>
    <style name='big' size='30' color='1 2 3'/>
    <style name='title' class='big' color='gold'/>
    <template name='cell' pic='' event=''><button event='{event}'><sprite name='{pic}'/></button></template>
    <template name='frame' title=''>
      <column><label name='mTitle' class='title' text='{title}' if='{title}'/><slot/><row name='mFoot'><slot name='foot'/></row></column>
    </template>
    <template name='dialog' title=''><frame title='{title}'><slot/><cell slot='foot' name='mOk'/></frame></template>)",
         "shared.xml");
  // The loop walks both lists in step: i = 9 goes with Left and i = 10 with Right. That makes
  // mLeft with mPic1 and on09, then mRight with mPic2 and on10. The name and width are no
  // parameters of dialog, yet they reach the node that it builds.
  Layout& page = show(R"(
    <dialog title='@Hello' name='mBody' w='300'>
      <for i='9..10' word='Left Right'><cell name='m{word}' pic='mPic{i-8}' event='on{i:02}'/></for>
      <cell/><cell/><label name='mPlain' text='{{a}\nb'/>
    </dialog>)",
                      "<layout name='Bare' w='100'><frame/></layout><layout name='Bare_ipad' like='Bare' h='50%'/>");

  const Label& title = *page.getVar<Label>("mTitle");
  EXPECT_EQ(title.getString(), "Hello");
  // The size comes through the class big, while the colour of title itself wins over the one in
  // big.
  EXPECT_EQ(title.fontSize(), 30);
  EXPECT_EQ(title.color(), (Color{255, 208, 0}));
  EXPECT_EQ(page.getVar<Label>("mPlain")->fontSize(), 10);
  // The layout is a raw string, so its \n reaches the label as a backslash and an n, and the
  // layout language turns that into a line break. The doubled brace stands for a single one.
  EXPECT_EQ(page.getVar<Label>("mPlain")->getString(), "{a}\nb");
  EXPECT_EQ(page.getVarNode("mBody")->contentSize().width, 300);
  EXPECT_EQ(page.getVar<MenuItemImage>("mLeft")->event(), "on09");
  EXPECT_EQ(page.getVar<Sprite>("mPic2")->parent(), page.getVarNode("mRight"));
  // The cell goes through dialog into the foot slot of frame. A slot adds no node of its own, so
  // the row is the direct parent.
  EXPECT_EQ(page.getVarNode("mOk")->parent(), page.getVarNode("mFoot"));
  // The node exists but is a Sprite, and asking for the wrong type gives null.
  EXPECT_EQ(page.getVar<Label>("mPic1"), nullptr);

  const auto variant = scene.createLayout("Bare_ipad");
  EXPECT_EQ(variant->layoutName(), "Bare_ipad");
  // The variant keeps the width of 100 from Bare and adds its own height, half of the window's
  // 960.
  EXPECT_EQ(variant->contentSize(), (Size{100, 480}));
  // Bare uses frame without a title, so the condition on the label leaves it out altogether.
  EXPECT_EQ(variant->getVarNode("mTitle"), nullptr);
}

TEST_F(LayoutTest, ABrokenLayoutNamesItsFileAndLine) {
  // Each broken layout is paired with a piece of the message that it must cause.
  const std::pair<std::string, std::string> cases[] = {
      {"<lable/>", "<lable>"},
      {"<label colour='1 2 3'/>", "colour"},
      {"<label color='teal'/>", "a colour"},
      {"<sprite w='wide'/>", "wide"},
      {"<node name='a'/><button label='a'/>", "two nodes"},
      {"<label>text</label>", "text attribute"},
      {"<label class='none'/>", "no style"},
      {"<for i='1..2'><node name='m{j}'/></for>", "{j}"},
      {"<for i='1..2' j='a'/>", "differ"},
      {"<grid/>", "cols"},
      {"<cell size='1'/>", "size"},
      {"<cell><node/></cell>", "no slot"},
      {"<endless/>", "uses itself"},
      {"<layout use='Gone'/>", "Gone"},
      {"<timeline name='t' length='1'><show node='mGone'/></timeline>", "mGone"},
      {"<timeline name='t' length='1'><fade to='0' at='2'/></timeline>", "outside"},
  };
  define(R"(<template name='cell'><node/></template><template name='endless'><endless/></template>
            <layout name='Ring'><layout use='Ring'/></layout>)",
         "shared.xml");
  std::string xml;
  int line = 1;
  for (const auto& [elements, message] : cases)
    xml += "\n<layout name='" + std::to_string(++line) + "'>" + elements + "</layout>";
  define(xml);

  const auto expectFailure = [&](const std::string& name, const std::string& place, const std::string& message) {
    EXPECT_THAT([&] { scene.createLayout(name); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(place), HasSubstr(message))));
  };
  line = 1;
  for (const auto& [elements, message] : cases) {
    const std::string name = std::to_string(++line);
    expectFailure(name, "test.xml:" + name, message);
  }
  // Ring stands on the second line of the raw string above, hence the 2.
  expectFailure("Ring", "shared.xml:2", "embeds itself");
  expectFailure("Gone", "", "no layout");
}

TEST_F(LayoutTest, ABrokenFileOrARepeatedNameLeavesTheRestUsable) {
  define("<layout name='A'/>", "a.xml");
  define("\n<layout name='A'/><layout name='B'/>", "b.xml");
  define("\n\n<layout name='C'>", "c.xml");
  // This makes the scene read the files, so it has to come before the errors are taken. The first
  // A stays, B survives although it shares a file with the repeated name, and C is lost with its
  // unclosed file.
  EXPECT_THAT(scene.layoutNames(), ElementsAre("A", "B"));
  EXPECT_THAT(diagnostics.takeErrors(),
              ElementsAre(AllOf(HasSubstr("b.xml:2"), HasSubstr("a.xml:1")), HasSubstr("c.xml:3")));
}

TEST_F(LayoutTest, EveryLayoutOfTheGameBuilds) {
  Scene game(diagnostics, metrics, RPG_CONTENT_DIR "/layouts", scene.windowSize(), nullptr);
  // Without this, a wrong or empty folder would let the loop below pass with nothing built.
  ASSERT_FALSE(game.layoutNames().empty());
  // Nothing is expected of each layout here: a failure counts through the fixture's destructor,
  // which accepts no leftover errors.
  for (const std::string& name : game.layoutNames()) diagnostics.protect(name, [&] { game.createLayout(name); });
}

}  // namespace
