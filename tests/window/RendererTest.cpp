// What reaches the screen, read back from screenshots, and the input box.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "host/Host.h"
#include "host/scene/Label.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"
#include "host/scene/Sprite.h"
#include "host/services/libOS.h"
#include "host/window/Fonts.h"
#include "host/window/InputOverlay.h"
#include "host/window/Screenshot.h"
#include "host/window/Sdl.h"

namespace {

class Screen : public testing::Test {
 protected:
  template <class T>
  T& add(Node& parent, std::shared_ptr<T> node, Point position) {
    // With the anchor at the lower left corner, position is that corner, and the boxes can be
    // compared with litArea() as they stand.
    node->setAnchorPoint({0, 0});
    node->setPosition(position);
    parent.addChild(node);
    return *node;
  }

  Sprite& addWhiteBox(Node& parent, Rect box) {
    return add(parent, scene.make<Sprite>("theme/white", box.size()), box.origin());
  }

  // The box around all that is brighter than the backdrop, in the scene's space and above the bottom bar.
  Rect litArea(Uint8 brighterThan = 100) {
    // The process id keeps test processes that run side by side from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / fmt::format("rpg-screen-{}.png", getpid());
    saveScreenshot(host, file);
    const auto read = own(IMG_Load(file.c_str()), "read the screenshot");
    std::filesystem::remove(file);
    // A fixed format of four bytes with red first lets the loop read the byte at x * 4 as
    // brightness.
    const auto shot = own(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert the screenshot");
    SDL_Rect lit{};
    // Image rows run from the top down, so stopping 200 rows early leaves out the bottom bar. The
    // scene counts from below, hence the flipped y of each pixel.
    for (int y = 0; y < shot->h - 200; ++y) {
      const auto* row = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
      for (int x = 0; x < shot->w; ++x) {
        const SDL_Rect pixel{x, shot->h - 1 - y, 1, 1};
        // The union of an empty box and a pixel is the pixel, so the first bright one starts the
        // area. If there is none, it stays empty.
        if (row[x * 4] > brighterThan) SDL_UnionRect(&lit, &pixel, &lit);
      }
    }
    return {static_cast<float>(lit.x), static_cast<float>(lit.y), static_cast<float>(lit.w), static_cast<float>(lit.h)};
  }

  // Declared before scene, which refers into it and is initialised second.
  Host host{{.content = RPG_CONTENT_DIR, .noSample = true}, loadFontMetrics()};
  Scene& scene = host.scene();
};

TEST_F(Screen, TextIsDrawnAsWideAsItMeasures) {
  for (const float size : {13.F, 17.5F, 22.F, 30.F}) {
    Label& label = add(scene.root(), scene.make<Label>("MAVATAR office, 1111 illicit é M", size), {10, 500});
    const Rect drawn = litArea();
    // Glyphs leave some blank at either end of a line, so the drawn edges may differ a little: by
    // 3.06 at size 13 and 5.1 at size 30.
    const float sideBearing = size * 0.12F + 1.5F;
    EXPECT_NEAR(drawn.x, 10, sideBearing) << size;
    EXPECT_NEAR(drawn.right(), label.worldBounds().right(), sideBearing) << size;
    // Removed so that the next size is measured alone.
    label.removeFromParent();
  }
}

TEST_F(Screen, ScrollViewsClipTheirContent) {
  ScrollView& view = add(scene.root(), scene.make<ScrollView>(Size{100, 50}), {200, 600});
  // The box is larger than the view on three sides and starts 40 inside it on the left. What stays
  // visible is 100 - 40 = 60 wide and the full 50 high.
  addWhiteBox(view.container(), {40, -500, 1000, 1000});
  EXPECT_EQ(litArea(), (Rect{240, 600, 60, 50}));
}

TEST_F(Screen, AScrollBarStandsBesideItsViewUnlessThatIsOffTheScreen) {
  // At 200 there is room to the right of the view. At the second place the view touches the
  // screen's edge, so the bar must move inside it.
  for (const float x : {200.F, scene.windowSize().width - 100}) {
    ScrollView& view = add(scene.root(), scene.make<ScrollView>(Size{100, 50}), {x, 600});
    view.setScrollSize({100, 500});
    // The bar is see-through.
    const Rect bar = litArea(40);
    EXPECT_FALSE(bar.isEmpty()) << x;
    EXPECT_EQ(bar.x >= view.worldBounds().right(), x == 200) << x;
    EXPECT_LE(bar.right(), scene.windowSize().width) << x;
    view.removeFromParent();
  }
}

TEST_F(Screen, ChildrenInheritScaleTurnAndOpacity) {
  Node& parent = add(scene.root(), scene.make<Node>(), {300, 600});
  addWhiteBox(parent, {0, 0, 100, 20});
  parent.setScaleX(0.5F);
  EXPECT_EQ(litArea(), (Rect{300, 600, 50, 20}));
  // Scale comes before the turn, so the box is still 50 long. It turns clockwise about (300, 600)
  // and points down to y 550, with its 20 of height now reaching right to 320.
  parent.setRotation(90);
  const Rect turned = litArea();
  EXPECT_NEAR(turned.right(), 320, 1);
  EXPECT_NEAR(turned.y, 550, 1);
  // White at a fifth of its strength is about 51, well under the 100 that litArea() asks for.
  parent.setOpacity(0.2F);
  EXPECT_TRUE(litArea().isEmpty());
}

TEST_F(Screen, AFileThatCannotBeWrittenIsAnError) {
  EXPECT_THROW(saveScreenshot(host, "/no/such/folder/shot.png"), std::runtime_error);
}

// "Ren" is the starting text. The newline is dropped, and erasing takes the whole last é, which is
// two bytes in UTF-8, so "René" is confirmed. Cancelling sends no answer, and confirm() on the
// closed box sends none either.
TEST_F(Screen, TheInputBoxEditsWholeCharactersAndAnswersItsButtons) {
  std::vector<std::string> answers;
  host.os().onInput = [&](const std::string& text) { answers.push_back(text); };
  const auto box = scene.createLayout("InputBox");
  InputOverlay input(host.os(), scene);

  host.os().showInputbox(false, "Ren");
  input.type("\néé");
  input.eraseLastCharacter();
  input.tap(box->getVarNode("mConfirm")->worldBounds().center());
  host.os().showInputbox(false, "dropped");
  input.tap(box->getVarNode("mCancel")->worldBounds().center());
  input.confirm();

  EXPECT_EQ(answers, std::vector<std::string>{"René"});
  EXPECT_FALSE(input.isOpen());
}

}  // namespace
