/*
 * Keeps a constant table of small drawings, each with a list of words and a colour, and turns such
 * a drawing into filled shapes on a canvas. A lookup compares one word with the rows in order and
 * hands back the matching row. Painting reads the drawing's text figure by figure: each letter
 * collects the numbers after it and adds one figure to either a body outline or a details outline.
 * Both outlines stay in the 100 by 100 square until they are fitted to the target box and filled
 * in layers.
 */
#include "host/window/art/Emblems.h"

#include <cctype>
#include <sstream>
#include <string>

#include "host/window/art/ImageName.h"

namespace {

// These are base colours. paintDrawing derives the body's top and bottom shades and the colour of
// the details from the one it is given, so a row in the table needs no second colour.
constexpr Rgba kSteel = rgb(0xc9d6ee);
constexpr Rgba kGold = rgb(0xf5c04e);
constexpr Rgba kRed = rgb(0xf0605a);
constexpr Rgba kOrange = rgb(0xf5933e);
constexpr Rgba kGreen = rgb(0x62d27a);
constexpr Rgba kBlue = rgb(0x58b8f5);
constexpr Rgba kViolet = rgb(0xb888f5);
constexpr Rgba kLeather = rgb(0xd6a068);

// clang-format off
constexpr Emblem kEmblems[] = {
    // Controls
    {"close cross cancel remove delete", kSteel, "L 14 22 22 78 78 L 14 78 22 22 78"},
    {"tick check choice done yes selected", kGreen, "L 17 16 54 40 78 85 24"},
    {"plus add", kSteel, "L 15 50 16 50 84 L 15 16 50 84 50"},
    {"minus", kSteel, "L 15 16 50 84 50"},
    {"left back previous prev", kSteel, "L 15 64 16 30 50 64 84"},
    {"right next", kSteel, "L 15 36 16 70 50 36 84"},
    {"up upgrade", kGreen, "P 50 6 90 52 66 52 66 92 34 92 34 52 10 52"},
    {"down", kRed, "P 50 94 90 48 66 48 66 8 34 8 34 48 10 48"},
    {"arrow", kGold, "P 94 50 50 90 50 66 8 66 8 34 50 34 50 10"},
    {"pointer hint guide", kGold, "P 50 96 92 46 67 46 67 6 33 6 33 46 8 46"},
    {"help question unknown", kSteel, "A 50 33 18 13 180 425 L 13 57 50 50 56 50 62 C 50 84 8"},
    {"info", kSteel, "C 50 20 9 L 15 50 44 50 82"},
    {"warning notice alert", kGold, "P 50 6 97 90 3 90 l 10 50 36 50 60 c 50 77 6"},
    {"search find treasure", kSteel, "A 42 42 27 11 0 360 L 14 64 64 86 86"},
    {"refresh reset change swap baptize", kBlue, "A 50 52 31 13 20 315 P 90 10 90 48 52 44"},
    {"gear setting settings", kSteel, "C 50 50 33 L 17 50 12 50 88 L 17 12 50 88 50 L 17 23 23 77 77 L 17 77 23 23 77 c 50 50 14"},
    {"lock locked disable", kSteel, "A 50 36 19 10 170 370 R 18 38 64 54 9 c 50 60 8 l 7 50 62 50 77"},
    {"edit pen rename", kSteel, "P 68 8 92 32 38 86 8 92 14 62 l 4 58 20 80 42"},
    {"filter sort", kSteel, "P 8 14 92 14 60 52 60 90 40 78 40 52"},
    {"play replay", kGreen, "P 24 10 88 50 24 90"},
    {"fast sweep", kGold, "P 6 18 50 50 6 82 P 50 18 94 50 50 82"},
    {"voice microphone", kSteel, "R 36 6 28 54 14 A 50 46 27 7 0 180 L 7 50 74 50 90 L 7 34 91 66 91"},
    {"sound music speaker broadcast", kSteel, "P 8 36 28 36 54 12 54 88 28 64 8 64 A 54 50 18 7 -50 50 A 54 50 35 7 -55 55"},
    {"clock time timer hourglass", kSteel, "C 50 50 44 c 50 50 5 l 7 50 20 50 50 70 62"},
    // Wealth and honours
    {"coin coins money silver", kGold, "C 50 50 45 a 50 50 33 4 0 360 s 50 51 22 10 5"},
    {"diamond diamonds recharge", kBlue, "P 26 14 74 14 96 40 50 92 4 40 l 3 8 40 92 40 l 3 38 16 31 40 50 88 69 40 62 16"},
    {"gem jewel crystal sapphire", kBlue, "P 50 4 88 27 88 73 50 96 12 73 12 27 l 4 50 27 69 39 69 61 50 73 31 61 31 39 50 27"},
    {"star stars exp experience", kGold, "S 50 54 50 23 5"},
    {"crown vip king title leader", kGold, "P 6 24 30 48 50 14 70 48 94 24 84 74 16 74 R 16 78 68 11 3 c 50 57 7"},
    {"trophy cup rank ranking champion win", kGold, "R 27 8 46 32 3 C 50 38 23 A 27 29 15 6 80 280 A 73 29 15 6 -100 100 R 44 56 12 26 0 R 28 79 44 13 3 s 50 33 13 6 5"},
    {"medal honor honour reputation achievement badge", kGold, "P 22 4 42 4 56 38 40 42 P 78 4 58 4 44 38 60 42 C 50 64 31 s 50 65 19 9 5"},
    {"gift present reward", kRed, "R 14 46 72 46 4 R 8 28 84 18 4 A 38 18 9 7 0 360 A 62 18 9 7 0 360 r 44 28 12 64 0 r 14 45 72 4 0"},
    {"chest box crate", kLeather, "R 8 18 84 44 18 R 8 46 84 40 4 r 8 47 84 5 0 r 42 40 16 22 4 r 22 19 4 66 0 r 74 19 4 66 0"},
    {"key", kGold, "A 30 32 17 11 0 360 L 11 44 46 84 86 L 9 66 68 78 56 L 9 78 80 90 68"},
    {"card ticket voucher token pass", kGold, "R 5 22 90 58 8 r 5 34 90 11 0 l 6 18 64 46 64"},
    {"dice lottery luck", kSteel, "R 10 10 80 80 16 c 31 31 8 c 69 31 8 c 50 50 8 c 31 69 8 c 69 69 8"},
    // Arms and armour
    {"sword weapon blade warrior attack strength", kSteel, "P 92 8 88 30 44 70 30 56 70 12 L 10 20 50 50 80 L 10 34 66 15 85 l 3 80 20 42 58"},
    {"swords battle fight arena pvp vs war", kSteel, "P 94 6 90 24 36 76 24 64 76 10 P 6 6 10 24 64 76 76 64 24 10 L 8 16 60 40 84 L 8 84 60 60 84 L 9 28 72 11 89 L 9 72 72 89 89"},
    {"bow hunter archer ranger quiver agility", kGreen, "A 30 70 54 9 -105 15 L 3 17 19 81 83 L 5 14 86 80 20 P 94 6 87 31 69 13"},
    {"staff wand mage master wizard intellect", kViolet, "L 9 16 90 60 38 C 68 29 16 S 30 22 14 4 4 S 84 64 11 3 4 c 68 29 6"},
    {"axe", kSteel, "L 9 20 90 68 14 P 52 26 64 14 94 30 90 52 72 66 66 44"},
    {"hammer forge smith enhance build punch", kSteel, "P 48 6 94 46 76 66 30 26 L 12 56 42 15 86"},
    {"shield offhand defence defense guard stamina", kBlue, "P 50 5 88 17 86 54 74 77 50 96 26 77 14 54 12 17 p 50 17 77 26 75 52 66 70 50 83"},
    {"helmet helm hat hood", kSteel, "C 50 46 36 P 14 46 86 46 86 82 62 94 38 94 14 82 r 25 44 50 11 4 r 44 48 12 46 0"},
    {"armor armour cuirass robe body equipment equip suit", kSteel, "P 32 10 42 20 58 20 68 10 96 26 86 48 75 43 75 90 25 90 25 43 14 48 4 26 r 25 68 50 6 0 l 3 50 24 50 66"},
    {"glove gloves gauntlet gauntlets bracer bracers hand", kLeather, "R 28 40 48 38 8 L 11 34 20 34 46 L 11 46 12 46 46 L 11 58 14 58 46 L 11 70 24 70 46 L 12 14 46 32 66 R 26 78 52 15 3 r 28 76 48 4 0"},
    {"belt girdle", kLeather, "R 3 36 94 28 5 R 32 26 36 48 8 r 40 35 20 30 3 c 78 50 3 c 88 50 3"},
    {"leggings legs legguard greaves trousers pants", kLeather, "P 24 8 76 8 84 92 58 92 50 42 42 92 16 92 r 23 19 54 5 0"},
    {"boots boot shoes shoe", kLeather, "P 24 8 62 8 60 52 88 66 92 90 20 90 26 54 r 24 20 38 5 0 r 21 79 70 4 0"},
    {"ring", kGold, "A 50 62 27 11 0 360 P 38 6 62 6 70 18 50 38 30 18"},
    {"necklace amulet pendant neck", kGold, "A 50 26 32 6 -30 210 P 50 52 68 72 50 96 32 72 c 50 73 6"},
    // Goods
    {"bag backpack package pouch", kLeather, "R 14 24 72 68 16 A 50 25 15 8 180 360 l 4 16 50 50 58 84 50 r 43 51 14 17 3"},
    {"potion flask elixir", kGreen, "C 50 64 30 R 40 14 20 28 0 R 34 6 32 11 4 a 50 64 12 22 0 180"},
    {"scroll task quest letter report log", kLeather, "R 20 12 60 76 2 R 12 6 76 14 7 R 12 80 76 14 7 l 5 32 35 68 35 l 5 32 50 68 50 l 5 32 65 56 65"},
    {"book tome manual", kViolet, "R 16 8 68 84 7 r 27 8 4 84 0 s 57 42 18 6 4 r 31 76 53 4 0"},
    {"stone ore rock essence", kViolet, "P 34 12 70 18 92 54 74 88 26 90 8 52 l 3 34 14 42 48 90 54 l 3 42 48 27 88"},
    {"shard fragment piece", kBlue, "P 56 4 76 40 56 94 34 46 P 16 42 34 62 38 90 16 72 P 90 54 86 76 68 90 l 3 56 8 54 46 56 88"},
    {"orb soul halo spirit magic mana", kViolet, "C 50 50 29 A 50 50 43 5 0 360 s 50 50 20 6 4"},
    {"leaf herb poison nature", kGreen, "P 90 10 86 48 70 74 44 84 22 76 16 54 28 28 54 14 L 6 10 92 30 70 l 4 28 72 70 30"},
    // Powers
    {"fire flame fireball melt smelt burn", kOrange, "C 50 64 30 P 20 62 26 34 38 44 50 4 68 32 74 26 80 62 c 50 74 12 p 38 72 50 48 62 72"},
    {"ice frost snow", kBlue, "L 8 50 8 50 92 L 8 14 29 86 71 L 8 86 29 14 71 S 50 50 30 18 6"},
    {"bolt lightning thunder storm power", kGold, "P 62 3 18 56 45 56 36 97 82 40 54 40"},
    {"skill spark burst", kViolet, "S 46 54 44 13 4 S 80 20 17 5 4 S 82 80 11 4 4"},
    {"heart heal health life", kRed, "C 31 35 24 C 69 35 24 P 12 50 50 34 88 50 50 92"},
    {"skull death dead boss elite beast lose", kSteel, "E 50 42 38 36 R 30 62 40 31 6 c 35 46 10 c 65 46 10 p 50 56 56 68 44 68 l 3 43 80 43 92 l 3 57 80 57 92"},
    {"eye view", kSteel, "P 3 50 24 28 50 20 76 28 97 50 76 72 50 80 24 72 a 50 50 14 10 0 360"},
    // Places and people
    {"home main castle tower town dungeon", kSteel, "P 10 92 10 16 22 16 22 27 32 27 32 16 44 16 44 40 56 40 56 16 68 16 68 27 78 27 78 16 90 16 90 92 r 38 60 24 32 0 c 50 61 12"},
    {"flag guild alliance banner camp", kRed, "L 7 18 8 18 93 P 20 12 90 12 74 35 90 58 20 58 s 46 36 14 6 5"},
    {"shop market store", kGold, "P 16 12 84 12 96 42 4 42 R 14 42 72 48 3 r 12 42 76 5 0 r 24 57 22 33 0 r 55 57 22 17 0"},
    {"map stage expedition", kGreen, "P 6 22 35 12 65 22 94 12 94 78 65 88 35 78 6 88 l 3 35 14 35 76 l 3 65 24 65 86"},
    {"globe world server", kBlue, "C 50 50 44 l 4 8 50 92 50 a 84 50 54 4 128 232 a 16 50 54 4 -52 52"},
    {"calendar activity activities daily week month event", kOrange, "R 10 16 80 76 9 L 9 30 9 30 22 L 9 70 9 70 22 r 10 35 80 5 0 s 50 66 19 9 5"},
    {"mail envelope", kSteel, "R 6 20 88 62 7 l 5 12 27 50 57 88 27"},
    {"chat message talk", kSteel, "R 6 12 88 60 16 P 24 68 48 68 20 93 c 30 42 6 c 50 42 6 c 70 42 6"},
    {"person player profile hero", kSteel, "C 50 29 21 R 15 55 70 38 19"},
    {"people friend friends team member members mercenary", kSteel, "C 36 32 18 R 5 55 62 35 17 C 73 36 14 R 60 57 37 30 14 a 48 73 21 4 -60 55"},
    {"face smile", kGold, "C 50 50 45 c 35 39 6 c 65 39 6 a 50 52 23 6 25 155"},
};
// clang-format on

void addFigure(Outline& shape, char kind, std::vector<float> n) {
  // Pairs up the numbers from index first onwards. The test on i + 1 keeps the read inside n, so a
  // last number without a partner is dropped: five numbers from index 0 give two corners.
  const auto points = [&](std::size_t first) {
    Outline::Polygon corners;
    for (std::size_t i = first; i + 1 < n.size(); i += 2) corners.push_back({n[i], n[i + 1]});
    return corners;
  };
  // Capitals and small letters share a case, because the caller has already used the letter's size
  // to choose the outline. The at() calls throw std::out_of_range when a figure has too few
  // numbers, so a row that is cut short stops here instead of reading past the end.
  switch (std::toupper(kind)) {
    // A polygon takes as many pairs as follow the letter. With fewer than three corners nothing is
    // added, since Outline::polygon drops them.
    case 'P':
      shape.polygon(points(0));
      break;
    // The width comes first, so the points start at index 1. In "L 14 22 22 78 78" the width is 14
    // and the line runs from (22, 22) to (78, 78); further pairs continue it as a bent line.
    case 'L':
      shape.line(points(1), n.at(0));
      break;
    case 'C':
      shape.circle({n.at(0), n.at(1)}, n.at(2));
      break;
    case 'E':
      shape.ellipse({n.at(0), n.at(1)}, n.at(2), n.at(3));
      break;
    // The corner radius has to be written even when it is 0, as in "R 40 14 20 28 0", because
    // at(4) asks for it. Outline::box limits a radius that is too large for the box.
    case 'R':
      shape.box({n.at(0), n.at(1), n.at(2), n.at(3)}, n.at(4));
      break;
    // The angles are not wrapped, so they also choose the way round: -100 to 100 passes 0 on the
    // right-hand side, while 260 to 100 would pass 180 on the left. The radius is the middle of
    // the band, so radius 15 with width 6 covers 12 to 18.
    case 'A':
      shape.arc({n.at(0), n.at(1)}, n.at(2), n.at(3), n.at(4), n.at(5));
      break;
    // The last number counts the tips, and the cast cuts off any fraction. A count of 5 gives ten
    // corners, outer and inner in turn.
    case 'S':
      shape.star({n.at(0), n.at(1)}, n.at(2), n.at(3), static_cast<int>(n.at(4)));
      break;
    // An unknown letter is skipped together with its numbers, which have already been taken from
    // the text, so the figures after it are still read correctly.
    default:
      break;
  }
}

}  // namespace

// Returns the first row that lists the word, or null when none does, so the earlier row wins if
// two share a word. Whole words are compared and case counts: "sword" finds the single blade,
// "swords" passes over that row to the crossed pair, and "Sword" finds nothing. The pointer leads
// into the constant table, so it stays valid and must not be deleted.
const Emblem* findEmblem(std::string_view word) {
  for (const Emblem& emblem : kEmblems) {
    if (listsWord(emblem.words, word)) return &emblem;
  }
  return nullptr;
}

// Gathers the figures into two outlines before painting anything, so that a body made of several
// parts is filled in one call and casts one shadow, and no part's shadow falls on another part.
void paintDrawing(Canvas& canvas, Box box, std::string_view drawing, Rgba color) {
  Outline body;
  Outline details;
  std::istringstream in{std::string(drawing)};
  // Each turn reads one letter and then its numbers. Only word[0] is used, so a space must follow
  // the letter: in "P50 6" the 50 would be lost with the word.
  for (std::string word; in >> word;) {
    // Reading goes on until the next letter. Skipping spaces first lets peek() see that letter,
    // and good() ends the loop at the end of the text; there peek() gives end-of-file, which is no
    // letter either, and a false extra number would be added.
    std::vector<float> numbers;
    while (in >> std::ws && in.good() && !std::isalpha(in.peek())) in >> numbers.emplace_back();
    addFigure(std::isupper(word[0]) ? body : details, word[0], std::move(numbers));
  }
  // The shadow is the body moved down by 3% of the box height, 6 units for a height of 200. It is
  // painted first, so that the body covers all of it but the rim that sticks out below.
  canvas.fill(body.fitted(box.moved(0, box.height * 0.03F)), rgb(0x05070f, 110));
  canvas.fill(body.fitted(box), color.lighter(0.35F), color.darker(0.1F));
  // Details are painted last, or the body would hide them. This also means that a small letter
  // written before a capital in the text still ends up on top.
  canvas.fill(details.fitted(box), color.darker(0.6F));
}
