// The pictures that are painted in place of missing image files.
#include "host/window/art/Tile.h"

#include <gtest/gtest.h>

#include "host/window/art/Canvas.h"

// Paints onto small in-memory canvases and checks single pixels, returned captions and the absence
// of exceptions, so no image files are compared. The first case exercises the fill alone; the
// later ones go through paintTile, which picks a picture from the path text and returns its
// caption.
TEST(Canvas, CoversEdgePixelsInPartAndOverlapsOnce) {
  Canvas canvas(10, 4, 1);
  canvas.fill(Outline().box({1.5F, 0, 5, 4}).box({4, 0, 40, 4}), rgb(0xff0000, 200));
  EXPECT_EQ(canvas.pixel(0, 1).a, 0);
  // The box starts at 1.5, halfway across pixel 1, so alpha 200 becomes 100 while the red stays
  // full.
  EXPECT_EQ(canvas.pixel(1, 1), rgb(0xff0000, 100));
  EXPECT_EQ(canvas.pixel(5, 1), rgb(0xff0000, 200));
  EXPECT_EQ(canvas.pixel(9, 3), rgb(0xff0000, 200));
}

TEST(Tile, QualityFramesAreHollowAndInTheirColours) {
  // Checks that the centre is transparent, then returns a pixel from the left edge, halfway down.
  const auto border = [](const std::string& path) {
    Canvas canvas(80, 80, 1);
    paintTile(canvas, path);
    EXPECT_EQ(canvas.pixel(40, 40).a, 0) << path;
    return canvas.pixel(1, 40);
  };
  const Rgba green = border("UI/MainScene/UI/u_Icobg02.png");
  const Rgba blue = border("UI/MainScene/UI/u_Icobg03.png");
  EXPECT_GT(green.g, std::max(green.r, green.b));
  EXPECT_GT(blue.b, std::max(blue.r, blue.g));
  EXPECT_EQ(border("theme/quality3"), blue);
}

TEST(Tile, OnlyPicturesWithoutAnEmblemGetACaption) {
  // An empty caption means an emblem was found; "odd_little_thing" keeps only two initials.
  const std::pair<const char*, const char*> cases[] = {
      {"Item/ironSword2.png", ""},
      {"Item/odd_little_thing.png", "OL"},
      {"Item/17.png", "17"},
      {"UI/MainScene/Font/u_vip12.png", "VIP 12"},
      {"UI/MainScene/UI/u_Label02.png", "-50%"},
  };
  for (const auto& [path, caption] : cases) {
    Canvas canvas(64, 64, 1);
    EXPECT_EQ(paintTile(canvas, path), caption) << path;
  }
}

// Paths come from tables and from the server, and sizes from layouts.
TEST(Tile, AnyPathPaintsAtAnySize) {
  // Includes invalid UTF-8 and a number too large for 32 bits.
  for (const char* path : {"", "/", ".", "\xff\xfe.png", "u_Icobg99999999999.png", "theme/popup", "theme/spinner",
                           "theme/quality0", "maps/a", "boss/b", "hero/mage_poster"}) {
    for (const auto& [width, height] : {std::pair{1, 1}, {300, 2}, {3, 200}}) {
      Canvas canvas(width, height, 1.5F);
      EXPECT_NO_THROW(paintTile(canvas, path)) << path;
    }
  }
}
