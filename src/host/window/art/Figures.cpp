/*
 * Composes busts, standing figures and landscapes, with an image name deciding every choice. Words
 * in the name select an outfit or a crown, while a hash seeds a generator that picks colours,
 * hair, heads and the lines of hills. Busts are painted over a backdrop, in a square on the lower
 * edge; a standing figure gets its body first, and the body's box then places the head and any
 * weapon. The generator's values are used in a fixed order, so adding or moving a draw changes
 * what the later draws decide.
 */
#include "host/window/art/Figures.h"

#include <array>
#include <cmath>
#include <random>

#include "host/window/art/Emblems.h"
#include "host/window/art/ImageName.h"

namespace {

// The choices that make one picture differ from the next.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  template <typename T, std::size_t Size>
  T pick(const std::array<T, Size>& options) {
    // The C++ standard fixes this engine's sequence but not the results of the library's
    // distributions, so a plain remainder keeps pictures the same on every platform. It depends on
    // Size: adding an option changes what existing names pick.
    return options[engine_() % Size];
  }
  // Uses one draw, in 1000 steps from low to just short of high: between(0.4F, 1) with a remainder
  // of 500 gives 0.7.
  float between(float low, float high) { return std::lerp(low, high, static_cast<float>(engine_() % 1000) / 1000); }

 private:
  std::mt19937 engine_;
};

constexpr std::array kSkins = {rgb(0xeab892), rgb(0xd29a6c), rgb(0xa66e48), rgb(0xf0c4a4)};
constexpr std::array kHair = {rgb(0x4a2c1a), rgb(0xc8922e), rgb(0x96361c), rgb(0x23232f), rgb(0xb9bfcc)};
constexpr std::array kCloth = {rgb(0xb03c3c), rgb(0x35884e), rgb(0x5f4bbd), rgb(0x2f72b5), rgb(0xb5772a)};
constexpr std::array kHides = {rgb(0x62a046), rgb(0x8c62bd), rgb(0xbd5240),
                               rgb(0x4b93ad), rgb(0xa07c4c), rgb(0x7d8698)};

// The ellipse is centred below the square, at y 106, so on a bust only its top, from y 74 to 100,
// is inside the picture.
constexpr std::string_view kShoulders = "E 50 106 42 32 p 38 75 62 75 50 93";
constexpr std::string_view kTunic = "P 34 20 66 20 72 72 28 72 L 13 33 28 22 54 L 13 67 28 70 52 r 30 52 40 6 0";
constexpr std::string_view kLegs = "R 34 68 13 26 4 R 53 68 13 26 4 R 28 86 19 8 4 R 53 86 19 8 4";
constexpr std::string_view kFace = "E 50 51 19 23 R 43 66 14 15 6 c 42 52 2.4 c 58 52 2.4 a 50 56 9 1.6 55 125";
// The dome is an arc of radius 12 and width 23, a band from 0.5 to 23.5 that looks solid. The
// width must stay below twice the radius, or the inner edge would cross the centre.
constexpr std::string_view kHelmet =
    "A 50 44 12 23 180 360 P 27 43 35 43 37 70 27 64 P 73 43 65 43 63 70 73 64 "
    "R 47.5 40 5 16 2 r 27 39 46 2 0";
// Also acts as a mark: paintHead adds kHelmet when an outfit's headwear equals this text.
constexpr std::string_view kPlume = "E 50 17 6 11";
constexpr std::string_view kHood =
    "P 50 12 68 24 77 48 76 74 62 80 69 56 64 42 50 35 36 42 31 56 38 80 24 74 23 48 32 24";
constexpr std::string_view kPointedHat = "P 58 3 68 36 31 36 42 14 E 50 37 34 7 r 33 28 34 4 0";
constexpr std::array<std::string_view, 3> kHairstyles = {
    "P 29 54 28 34 38 23 56 21 70 30 72 54 66 40 54 35 38 41",
    "P 24 80 26 38 36 24 50 21 64 24 74 38 76 80 66 74 67 46 50 33 33 46 34 74",
    "P 30 50 26 28 35 30 38 17 47 25 56 14 60 26 72 22 70 50 64 38 36 38"};

constexpr std::array<std::string_view, 4> kMonsterHeads = {
    "E 50 58 31 29 P 24 52 3 30 34 38 P 76 52 97 30 66 38 E 50 106 40 24",
    "P 20 12 42 32 58 32 80 12 82 58 64 86 36 86 18 58 E 50 106 36 26 p 44 62 56 62 50 68",
    "R 20 28 60 58 20 P 24 40 12 24 17 6 25 22 38 30 P 76 40 88 24 83 6 75 22 62 30 E 50 106 46 26",
    "C 50 58 34 R 12 66 76 40 18 P 30 34 34 14 44 26 50 8 56 26 66 14 70 34"};
constexpr std::string_view kEyes = "P 27 46 45 53 42 59 31 57 P 73 46 55 53 58 59 69 57 c 37 54 2.3 c 63 54 2.3";
constexpr std::string_view kJaws = "r 35 70 30 9 4";
constexpr std::string_view kFangs = "P 37 69 44 69 40.5 78 P 56 69 63 69 59.5 78";
constexpr std::string_view kCrown = "P 34 32 31 12 42 21 50 7 58 21 69 12 66 32";

struct Sky {
  Rgba zenith;
  Rgba horizon;
  Rgba ground;
};
constexpr std::array kSkies = {
    Sky{rgb(0x1b2450), rgb(0xb8695a), rgb(0x1a1830)}, Sky{rgb(0x12304a), rgb(0x5fa38e), rgb(0x10262a)},
    Sky{rgb(0x161c48), rgb(0x6a78c4), rgb(0x131832)}, Sky{rgb(0x35193a), rgb(0xc47c3e), rgb(0x24141e)},
    Sky{rgb(0x22184a), rgb(0x9c5fae), rgb(0x17122c)}};

void paintBackdrop(Canvas& canvas, Rgba color) {
  const Box box = canvas.bounds();
  canvas.fill(Outline().box(box), color.darker(0.5F), color.darker(0.78F));
  canvas.fill(Outline().circle(box.center(), box.shortSide() * 0.43F), color.lighter(0.3F).faded(0.2F));
}

// A bust stands on the picture's lower edge.
Box bustBox(const Canvas& canvas) {
  // square() centres the box and only y changes after that: on a canvas of 100 by 160 the square
  // moves from y 30 to y 60 and ends at the lower edge.
  Box box = canvas.bounds().square();
  box.y = canvas.bounds().height - box.height;
  return box;
}

// Builds a zigzag skyline closed along the bottom of the box. The skyline swings around the given
// share of the box's height, by at most roughness times that height.
Outline ridge(Box box, float height, float roughness, Dice& dice) {
  Outline::Polygon corners = {{0, box.height}};
  const float stride = std::clamp(box.height * 0.4F, 20.F, 110.F);
  // A step is shorter than stride, so the last corner lies beyond the right edge and no gap shows
  // there. As y grows downwards, a side of 1 makes a dip and -1 a peak.
  for (float x = -20, side = 1; x < box.width + stride; x += stride * dice.between(0.4F, 1), side = -side) {
    corners.push_back({x, box.height * (1 - height + side * roughness * dice.between(0.2F, 1))});
  }
  corners.push_back({corners.back().x, box.height});
  // Puts the first corner under the first skyline point, at x -20, so the left side is upright and
  // outside the picture.
  corners.front().x = corners[1].x;
  return Outline().polygon(std::move(corners));
}

struct Outfit {
  std::string_view words;
  Rgba cloth;
  std::string_view headwear;
  std::string_view weapon;
};
constexpr Outfit kOutfits[] = {{"warrior knight guard", kCloth[0], kPlume, "sword"},
                               {"hunter archer ranger rogue", kCloth[1], kHood, "bow"},
                               {"mage master wizard witch", kCloth[2], kPointedHat, "staff"}};

// The first matching row wins, so a name with both "knight" and "mage" is dressed as the knight.
// Without a match the hash chooses among all five cloths.
Outfit outfitOf(const ImageName& name) {
  for (const Outfit& outfit : kOutfits) {
    if (name.has(outfit.words)) return outfit;
  }
  return {"", kCloth[name.hash % kCloth.size()], "", "sword"};
}

void paintHead(Canvas& canvas, Box box, const ImageName& name, const Outfit& outfit) {
  // A poster shows the same face as the portrait.
  const ImageName person(std::string(outfit.words) + (name.has("female") ? " she" : "") +
                         (name.isIn("mercenary") ? " hired" : ""));
  // person serves only for its hash. It is built from the outfit's word list, not from the path,
  // so different files with the same outfit and the same two additions get one seed and one face.
  Dice dice(outfit.words.empty() ? name.hash : person.hash);
  paintDrawing(canvas, box, kFace, dice.pick(kSkins));
  // For these words pick() is not called, so the hair colour comes from the second draw instead of
  // the third.
  const std::string_view hairstyle = name.has("female woman") ? kHairstyles[1] : dice.pick(kHairstyles);
  paintDrawing(canvas, box, hairstyle, dice.pick(kHair));
  paintDrawing(canvas, box, outfit.headwear, outfit.cloth);
  // The helmet goes over the plume, hiding the plume's lower end: the dome starts at y 20.5 and
  // the plume ends at 28.
  if (outfit.headwear == kPlume) paintDrawing(canvas, box, kHelmet, rgb(0x9aa8c4));
}

// Repeats the first draw of paintMonsterHead, which picks the hide from the same seed. That pick
// has to stay first there, or the head would no longer match the body and backdrop.
Rgba hideOf(const ImageName& name) { return Dice(name.hash).pick(kHides); }

void paintMonsterHead(Canvas& canvas, Box box, const ImageName& name) {
  Dice dice(name.hash);
  const Rgba hide = dice.pick(kHides);
  paintDrawing(canvas, box, dice.pick(kMonsterHeads), hide);
  paintDrawing(canvas, box, kEyes, rgb(0xffd84a));
  paintDrawing(canvas, box, kJaws, hide.darker(0.5F));
  paintDrawing(canvas, box, kFangs, rgb(0xf2eedf));
  if (name.has("boss king queen lord") || name.isIn("boss")) paintDrawing(canvas, box, kCrown, rgb(0xf5c04e));
}

// Gives the square that the body stands in, with room for a head above it.
Box paintStandingBody(Canvas& canvas, Rgba legs, Rgba trunk) {
  const Box all = canvas.bounds();
  // Half the side must stay free above the body for the head, hence 1.5. A canvas of 200 by 240
  // gives a side of 160 with 80 above it.
  const float side = std::min(all.width, all.height / 1.5F);
  const Box body{all.center().x - side / 2, all.height - side, side, side};
  canvas.fill(Outline().ellipse({50, 93}, 36, 6).fitted(body), rgb(0x05070f, 130));
  paintDrawing(canvas, body, kLegs, legs);
  paintDrawing(canvas, body, kTunic, trunk);
  return body;
}

}  // namespace

void paintHero(Canvas& canvas, const ImageName& name) {
  const Outfit outfit = outfitOf(name);
  paintBackdrop(canvas, outfit.cloth);
  paintDrawing(canvas, bustBox(canvas), kShoulders, outfit.cloth);
  paintHead(canvas, bustBox(canvas), name, outfit);
}

void paintStandingHero(Canvas& canvas, const ImageName& name) {
  const Outfit outfit = outfitOf(name);
  const Box body = paintStandingBody(canvas, rgb(0x5c4634), outfit.cloth);
  const float side = body.width;
  paintHead(canvas, body.moved(0, -side * 0.54F), name, outfit);
  // The result is used without a null check, so every weapon word in an outfit must be listed in
  // kEmblems, as "sword", "bow" and "staff" are.
  const Emblem& weapon = *findEmblem(outfit.weapon);
  // The weapon's centre is 77% across the body and its half width is 23%, so it ends exactly at
  // the body's right edge. It is painted last to lie in front.
  paintDrawing(canvas, body.square(0.46F).moved(side * 0.27F, -side * 0.08F), weapon.drawing, weapon.color);
}

void paintMonster(Canvas& canvas, const ImageName& name) {
  paintBackdrop(canvas, hideOf(name).mixed(rgb(0x802030), 0.5F));
  paintMonsterHead(canvas, bustBox(canvas), name);
}

void paintStandingMonster(Canvas& canvas, const ImageName& name) {
  const Rgba hide = hideOf(name);
  const Box body = paintStandingBody(canvas, hide.darker(0.5F), hide.darker(0.25F));
  paintMonsterHead(canvas, body.moved(0, -body.width * 0.5F), name);
}

void paintLandscape(Canvas& canvas, const ImageName& name) {
  Dice dice(name.hash);
  const Sky sky = dice.pick(kSkies);
  const Box box = canvas.bounds();
  canvas.fill(Outline().box(box), sky.zenith, sky.horizon.lighter(0.1F));
  // Each star takes three draws, and a width of 360 gives 20 stars. The moon and hills use the
  // draws after these, so the same name can get other hills at another width.
  for (int i = 0; i < static_cast<int>(box.width / 18); ++i) {
    const Vertex star = {dice.between(0, box.width), dice.between(0, box.height * 0.45F)};
    canvas.fill(Outline().circle(star, dice.between(0.5F, 1.4F)), rgb(0xffffff, 120));
  }
  const Vertex moon = {box.width * dice.between(0.6F, 0.88F), box.height * 0.26F};
  const float radius = box.shortSide() * 0.08F;
  for (const float halo : {2.2F, 1.5F}) canvas.fill(Outline().circle(moon, radius * halo), rgb(0xfff2d0, 16));
  canvas.fill(Outline().circle(moon, radius), rgb(0xfff2d0, 210));
  // ridge multiplies this by the height again, so above a height of 375 the swing stops growing,
  // at 45 units.
  const float roughness = std::min(0.12F, 45 / box.height);
  // Goes from far to near, so each ridge covers the foot of the one behind. The base heights fall
  // from about 0.50 to 0.35 and 0.21, and the swing shrinks too.
  for (const float nearness : {0.45F, 0.7F, 0.92F}) {
    const Rgba color = sky.horizon.mixed(sky.ground, nearness);
    canvas.fill(ridge(box, 0.78F - nearness * 0.62F, roughness * (1.45F - nearness), dice), color,
                color.mixed(sky.ground, 0.6F));
  }
}
