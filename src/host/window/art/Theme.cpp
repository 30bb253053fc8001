/*
 * Paints the backgrounds and frames of interface elements, sized to the canvas they are given.
 * Named surfaces come from a constant table, while a plate builds its surface from one colour;
 * both then share the same steps of fill, gloss and border. Quality frames are drawn separately,
 * as two borders with nothing filled inside.
 */
#include "host/window/art/Theme.h"

#include <algorithm>
#include <array>

namespace {

constexpr float kRound = 1000;  // a radius that makes a disc or a pill
constexpr Rgba kGold = rgb(0xe8bd62);

// The defaults let a table row stop early: a row with only a name and two colours is a plain
// rectangle without border or gloss. Rows are filled by position, so a new field belongs at the
// end.
struct Surface {
  std::string_view name;
  Rgba top;
  Rgba bottom;
  float radius = 0;
  Rgba border = {};
  float borderWidth = 0;
  bool glossy = false;
};

// clang-format off
constexpr Surface kSurfaces[] = {
    {"page",            rgb(0x182036), rgb(0x101524)},
    {"dim",             rgb(0x04060c, 190), rgb(0x04060c, 190)},
    {"white",           rgb(0xffffff), rgb(0xffffff)},
    {"title",           rgb(0x2f3c66), rgb(0x1e2745)},
    {"footer",          rgb(0x1f2845), rgb(0x11172a)},
    {"line",            rgb(0x3b4872), rgb(0x3b4872)},
    {"line-gold",       rgb(0xa8884a), rgb(0xa8884a)},
    {"popup",           rgb(0x222b4a), rgb(0x171e34), 18, rgb(0xa8884a), 2},
    {"panel",           rgb(0x222b48), rgb(0x1c243d), 14, rgb(0x36426a), 1},
    {"card",            rgb(0x2c375b), rgb(0x242d4c), 12, rgb(0x414f7d), 1},
    {"card-selected",   rgb(0x45435c), rgb(0x302f48), 12, kGold, 2},
    {"inset",           rgb(0x0e1322), rgb(0x131a2d), 10, rgb(0x2a3454), 1},
    {"field",           rgb(0x0b101d), rgb(0x121829), 10, rgb(0x4d5d92), 2},
    {"tip",             rgb(0x121829, 245), rgb(0x0c111e, 245), 12, rgb(0xa8884a), 2},
    {"shade",           rgb(0x070a14, 170), rgb(0x070a14, 170), 10},
    {"toast",           rgb(0x0a0e1b, 246), rgb(0x0a0e1b, 246), 10, rgb(0x36426a), 1},
    {"pill",            rgb(0x090d19, 210), rgb(0x090d19, 210), kRound, rgb(0x36426a), 1},
    {"thumb",           rgb(0xa3b0d2, 110), rgb(0xa3b0d2, 110), kRound},
    {"disc",            rgb(0xffffff), rgb(0xffffff), kRound},
    {"socket",          rgb(0x080b15), rgb(0x1b233b), kRound, rgb(0x7583ad), 1.5F},
    {"ring",            {}, {}, kRound, kGold, 3},
    {"highlight",       {}, {}, 12, rgb(0xffe08a), 4},
    {"dot",             rgb(0xff6b60), rgb(0xdc2a2e), kRound, rgb(0xffe3dc), 2},
    {"button",          rgb(0x4a5d9c), rgb(0x33427a), 12, rgb(0x7386c4), 1.5F, true},
    {"button-primary",  rgb(0xd9922a), rgb(0xa35c12), 12, rgb(0xf7cf7a), 1.5F, true},
    {"button-danger",   rgb(0xc44a48), rgb(0x8b2830), 12, rgb(0xee8a80), 1.5F, true},
    {"button-round",    rgb(0x3c4b80), rgb(0x27325c), kRound, rgb(0x7386c4), 1.5F},
    {"tab",             rgb(0x252f50), rgb(0x1c243e), 10, rgb(0x36426a), 1},
    {"tab-selected",    rgb(0x55659f), rgb(0x36447a), 10, kGold, 2, true},
    {"track",           rgb(0x070a14), rgb(0x111729), 6, rgb(0x36426a), 1},
    {"bar",             rgb(0xdc9c2e), rgb(0xac6614), 5, {}, 0, true},
    {"bar-red",         rgb(0xe8574f), rgb(0xa82a2e), 5, {}, 0, true},
    {"bar-green",       rgb(0x4fbf62), rgb(0x27853f), 5, {}, 0, true},
    {"bar-blue",        rgb(0x469be8), rgb(0x2560b4), 5, {}, 0, true},
};
// clang-format on

constexpr std::array kQualityColors = {rgb(0xb4bdd0), rgb(0x46cf5e), rgb(0x2fa5ee), rgb(0xc65cf2), rgb(0xff9226)};

// The order of the layers matters: the gloss lies on the fill, and the border comes last so that
// its edge stays clear of both.
void paint(Canvas& canvas, const Surface& surface) {
  const Box box = canvas.bounds();
  canvas.fill(Outline().box(box, surface.radius), surface.top, surface.bottom);
  if (surface.glossy) {
    // The gloss keeps 2 units away from the edge and covers the upper half of what is left: on a
    // canvas of 200 by 60 it is 196 by 28. The radius shrinks by the same 2 units to follow the
    // outer corner.
    Box upperHalf = box.inset(2);
    upperHalf.height /= 2;
    canvas.fill(Outline().box(upperHalf, surface.radius - 2), rgb(0xffffff, 40), rgb(0xffffff, 6));
  }
  if (surface.borderWidth > 0) {
    canvas.fill(Outline().border(box, surface.radius, surface.borderWidth), surface.border,
                surface.border.darker(0.25F));
  }
}

}  // namespace

// The name must match a row exactly. For an unknown name nothing is painted and false tells the
// caller so.
bool paintSurface(Canvas& canvas, std::string_view name) {
  const Surface* surface = std::ranges::find(kSurfaces, name, &Surface::name);
  if (surface == std::end(kSurfaces)) return false;
  paint(canvas, *surface);
  return true;
}

void paintPlate(Canvas& canvas, Rgba color) {
  paint(canvas, {"", color.darker(0.45F), color.darker(0.7F), 10, color, 1.5F, true});
}

void paintQualityFrame(Canvas& canvas, int quality) {
  // Qualities run from 1 to 5 and the array from 0 to 4. Values outside are pulled in first, so 0
  // takes the first colour and 9 the last, and at() does not throw while the array holds five
  // colours.
  const Rgba color = kQualityColors.at(static_cast<std::size_t>(std::clamp(quality, 1, 5) - 1));
  const Box box = canvas.bounds();
  const float radius = box.shortSide() * 0.14F;
  // The width follows the size within limits: a short side of 64 gives 2.88, while 30 gives the
  // minimum of 2 and 200 the maximum of 4.
  const float width = std::clamp(box.shortSide() * 0.045F, 2.F, 4.F);
  // Both borders share the outer edge, and this dark one is 1.5 units wider. Painted first, it
  // shows only as a thin rim along the inside of the coloured one.
  canvas.fill(Outline().border(box, radius, width + 1.5F), rgb(0x070a14, 200));
  canvas.fill(Outline().border(box, radius, width), color.lighter(0.25F), color.darker(0.2F));
}
