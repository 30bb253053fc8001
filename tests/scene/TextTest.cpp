// Plain and rich labels.
#include "SceneFixture.h"
#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Label.h"

namespace {

using TextTest = SceneFixture;

// Checks how plain and rich labels break, shrink, cut and measure their text, and how a colour is
// read from text. Each test walks a table or a few markups, makes a label in the fixture's scene
// and compares its lines, runs or size with numbers worked out by hand. The numbers rest on a
// character being half as wide as the font size and a line being as high as the font size.
TEST_F(TextTest, ALabelWrapsThenShrinksThenIsCutShort) {
  const struct {
    std::string text;
    Size box;
    bool wraps;
    // An empty line has no entry here but still takes its height: the first case lists two lines
    // and measures 60, three lines of 20.
    Strings lines;
    // At 20 px a character is 10 wide, so ten digits need 100 and fit a width of 80 at 16 px. Ten
    // é in a width of 33 end at 11 px, where three of them and the dots take 6 x 5.5 = 33. Each
    // stray byte in the last case counts as one character, hence 40.
    Size size;
  } cases[] = {
      {"héllo\n\nyou", {}, false, {"héllo", "you"}, {50, 60}},
      {"one two three", {70, 0}, true, {"one two", "three"}, {70, 40}},
      {"a unbreakable", {60, 0}, true, {"a", "unbrea", "kable"}, {60, 60}},
      {"ab 日本語", {50, 0}, true, {"ab 日本", "語"}, {50, 40}},
      {"0123456789", {80, 20}, false, {"0123456789"}, {80, 16}},
      {"one two three", {70, 30}, true, {"one two", "three"}, {52.5f, 30}},
      {"éééééééééé", {33, 20}, false, {"ééé..."}, {33, 11}},
      {"a\xff\xe2\x82", {}, false, {"a\xff\xe2\x82"}, {40, 20}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text);
    const auto label = scene.make<Label>(each.text, 20.f);
    label->setBox(each.box, each.wraps);
    Strings lines;
    for (const Label::Line& line : label->lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, each.lines);
    EXPECT_EQ(label->contentSize(), each.size);
    // The label keeps its whole text even where the line drawn is cut short.
    EXPECT_EQ(label->getString(), each.text);
  }
}

// Characters are half as wide as the size: at 32 px, 30 go on a line of 480.
TEST_F(TextTest, AWordTooLongForItsLineShrinksALittleToStayWholeOrElseBreaks) {
  const auto word = [](size_t letters) { return std::string(letters, 'w'); };
  const struct {
    float size;
    std::string text;
    Size box;
    // At 28 px 34 letters take 34 x 14 = 476 of 480. Going from 15 to 13 px, about 87%, is
    // accepted too: 12 x 6.5 = 78 fits in 80.
    float drawnSize;
    Strings lines;
  } cases[] = {
      {32, "say " + word(50), {480, 0}, 32, {"say", word(30), word(20)}},
      {32, "say " + word(100), {480, 0}, 32, {"say", word(30), word(30), word(30), word(10)}},
      {32, "say " + word(34), {480, 0}, 28, {"say", word(34)}},           // 28 px is 87.5% of 32
      {32, "say " + word(35), {480, 0}, 32, {"say", word(30), word(5)}},  // 27 px would be 84%
      {15, "Earthbreaker", {80, 30}, 13, {"Earthbreaker"}},
      {20, "an unbreakable", {70, 0}, 20, {"an", "unbreak", "able"}},
      // Two lines of 30 need 15 px, at which the word breaks; 13 px keeps it whole.
      {20, "abcdefghi", {60, 30}, 13, {"abcdefghi"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text);
    const auto label = scene.make<Label>(each.text, each.size);
    label->setBox(each.box, true);
    Strings lines;
    for (const Label::Line& line : label->lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, each.lines);
    EXPECT_EQ(label->drawnFontSize(), each.drawnSize);
  }
}

TEST_F(TextTest, RichTextIsMeasuredAndMalformedMarkupShowsAsItStands) {
  const struct {
    std::string markup;
    std::string plain;
    // A break at the very end adds no line, so the second case is three lines high, not four. The
    // largest font or image on a line sets its height, and a centred paragraph measures as wide as
    // the box.
    Size size;
  } cases[] = {
      {"", "", {0, 0}},
      {"a<br/><br>b<br/>", "a\n\nb", {10, 60}},
      {"<p>a</p><p>bc</p>d", "a\nbc\nd", {20, 60}},
      {"<font size = 40 face='x'>a</font>b", "ab", {30, 40}},
      {"&lt;b&gt; & c", "<b> & c", {70, 20}},
      {"a<img src='UI/f.png' width='30' height='50'/>", "a", {40, 50}},
      {"<p align='center'>a</p>", "a", {200, 20}},
      {"1 < 2", "1 < 2", {50, 20}},
      {"<font>a", "<font>a", {70, 20}},
      {"a</p>", "a</p>", {50, 20}},
      {"<font size='9>a", "<font size='9>a", {150, 20}},
  };
  for (const auto& each : cases) {
    // The box height of 10 limits nothing here: the heights expected go up to 60.
    const auto label = scene.make<HostHTMLLabel>(each.markup, Size{200, 10}, 20.f);
    EXPECT_EQ(label->plainText(), each.plain);
    EXPECT_EQ(label->contentSize(), each.size) << each.markup;
  }
}

TEST_F(TextTest, ABlankThatMustNotBreakKeepsItsWordsOnOneLine) {
  const auto linesOf = [&](std::string_view markup) {
    const auto label = scene.make<HostHTMLLabel>(std::string(markup), Size{60, 0}, 20.f);
    Strings lines;
    // The markup has one style throughout, so each line comes back as a single run.
    for (const TextRun& run : label->runs()) lines.push_back(run.text);
    return lines;
  };
  EXPECT_EQ(linesOf("aa bb c"), (Strings{"aa bb", "c"}));
  // Six characters fit on a line. The non-breaking blank ties bb to c, so the line has to end
  // after aa.
  EXPECT_EQ(linesOf("aa bb&nbsp;c"), (Strings{"aa", "bb\u00a0c"}));
}

TEST_F(TextTest, RichRunsKeepTheirColourAcrossWrappedCentredLines) {
  const auto label =
      scene.make<HostHTMLLabel>("<p align='center'><font color='#ff8000'>aaaa bb</font>bb</p>", Size{60, 0}, 20.f);
  const auto& runs = label->runs();
  ASSERT_EQ(runs.size(), 3u);
  // y grows upwards, so the first line lies at 20. Both lines are 40 wide in a box of 60, which
  // leaves 10 on the left.
  EXPECT_EQ(runs[0].frame, (Rect{10, 20, 40, 20}));
  EXPECT_EQ(runs[1].frame, (Rect{10, 0, 20, 20}));
  EXPECT_EQ(runs[1].color, (Color{255, 128, 0}));
  // The word bbbb wraps whole although its colour ends halfway; its second half has no colour of
  // its own.
  EXPECT_EQ(runs[2].color, std::nullopt);
}

TEST(ColorTest, ABadTextIsWhite) {
  EXPECT_EQ(parseColor3B(" 255  0 12"), (Color{255, 0, 12}));
  for (const char* bad : {"", "1 2", "1 2 256", "-1 0 0", "1 2 3x", "#12345g"})
    EXPECT_EQ(parseColor3B(bad), Color{}) << bad;
}

}  // namespace
