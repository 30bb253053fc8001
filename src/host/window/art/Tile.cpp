#include "host/window/art/Tile.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "host/window/art/Emblems.h"
#include "host/window/art/Figures.h"
#include "host/window/art/ImageName.h"
#include "host/window/art/Theme.h"

namespace {

// Pictures that the logic knows by a path that doesn't say what they show.
constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    {"UI/button.png", "theme/button"},
    {"Item/2.png", "Item/diamond"},
    {"UI/Activities/u_icoqyRechargeConsumption.png", "UI/Activities/bag"},
    {"UI/Activities/u_icoqyRechargeReturnDiamond.png", "UI/Activities/refresh"},
    {"UI/Activities/u_icoqyRechargeRebate.png", "UI/Activities/fire"},
    {"UI/Activities/u_icoqySinglePenRecharge.png", "UI/Activities/gift"},
    {"UI/Activities/u_icoqyNoviceActivities.png", "UI/Activities/star"},
    {"Item/5.png", "Item/card"},
    {"Item/42.png", "theme/lock"},
    {"u_CmnGold.png", "theme/diamond"},
    {"u_Font07.png", "theme/plus-slate"},
    {"u_Font20.png", "theme/plus-slate"},
    {"u_Font21.png", "theme/help-slate"},
    {"u_Item01.png", "theme/orb-slate"},
    {"u_Icobg07.png", "theme/empty"},
    {"u_ico000.png", "theme/inset"},
    {"u_Equipmentbg11.png", "theme/lock-slate"},
    {"u_SkillSpecialtyBtn1.png", "icons/green_up.png"},
    {"u_SkillSpecialtyBtn2.png", "icons/orange_refresh.png"},
    {"u_SkillSpecialtyBtn3.png", "theme/lock-slate"},
    {"u_BattleCircle.png", "theme/disc"},
    {"u_Gem01.png", "theme/gem-red"},
    {"u_Gem02.png", "theme/gem-green"},
    {"u_Gem03.png", "theme/gem-blue"},
    {"u_Gem04.png", "theme/gem-yellow"},
    {"u_Label01.png", "text/-20%"},
    {"u_Label02.png", "text/-50%"},
    {"u_Label03.png", "text/-90%"},
    {"u_Camp1.png", "theme/trophy"},
    {"u_Camp2.png", "theme/trophy"},
    {"u_Camp3.png", "theme/skull-slate"},
    {"u_Camp4.png", "theme/skull-slate"},
    {"u_Trophy05.png", "theme/trophy-white"},
    {"u_Trophy06.png", "theme/trophy-bronze"},
    {"u_Trophy07.png", "theme/medal-white"},
    {"u_TextPic1.png", "theme/diamond"},
    {"u_TextPic2.png", "theme/gift"},
    {"u_TextPic3.png", "theme/gift-slate"},
    {"u_icoqyNotOpend.png", "Item/lock"},
    {"portrait/unknown.png", "theme/help-slate"},
    {"u_CrossServerWarEventsExp1.png", "theme/bar"},
    {"u_CrossServerWarEventsExp1B.png", "theme/track"},
};

// Rows are tried from the top and the first match wins: a name that matches both the red and the
// yellow row comes out red.
constexpr std::pair<std::string_view, Rgba> kColorWords[] = {
    {"red ruby crimson", rgb(0xf0605a)}, {"green emerald jade", rgb(0x62d27a)},
    {"blue sapphire", rgb(0x58b8f5)},    {"yellow gold golden topaz", rgb(0xf5c04e)},
    {"orange amber", rgb(0xf5933e)},     {"purple violet amethyst", rgb(0xb888f5)},
    {"white silver", rgb(0xd5def0)},     {"bronze copper", rgb(0xcd8650)},
    {"slate grey", rgb(0x5d6a94)},
};

// An icon picks its colour by hash modulo the size of this array, so adding or removing an entry
// changes the colour that a given name gets. The first entry doubles as the default ground of
// plates.
constexpr std::array kTileColors = {rgb(0x4a6fc4), rgb(0x7a55c0), rgb(0x2f8f8a), rgb(0xb0603a),
                                    rgb(0xa8446c), rgb(0x4f8f48), rgb(0x56688f)};

// What follows this prefix is text to write, not a name to interpret: "text/-20%" gives "-20%".
constexpr std::string_view kTextFolder = "text/";

// Compares only the end of the path, so any folders may stand in front. The slash in "Item/2.png"
// matters: without it "Item/12.png" would match too. The result views either the table or the
// caller's path, so it must not outlive the latter.
std::string_view withoutAlias(std::string_view path) {
  for (const auto& [ending, meaning] : kAliases) {
    if (path.ends_with(ending)) return meaning;
  }
  return path;
}

// The last word decides, as in English: a "fire sword" is a sword.
const Emblem* emblemOf(const std::vector<std::string>& words) {
  // Words without an emblem are skipped, so the deciding word is the last one that findEmblem
  // knows, which need not be the last of the name.
  for (auto word = words.rbegin(); word != words.rend(); ++word) {
    if (const Emblem* emblem = findEmblem(*word)) return emblem;
  }
  return nullptr;
}

// The caller chooses the fallback: an emblem's own colour, the tile's ground or the default of
// plates.
Rgba colorOf(const ImageName& name, Rgba otherwise) {
  for (const auto& [words, color] : kColorWords) {
    if (name.has(words)) return color;
  }
  return otherwise;
}

// Takes the first letters of the first two words, so "fire sword shield" gives "FS". A name
// without words shows its number instead. Each word must have at least one character, since its
// front is read.
std::string initialsOf(const ImageName& name) {
  if (name.words.empty()) return std::to_string(name.number);
  std::string initials;
  for (const std::string& word : name.words) {
    if (initials.size() < 2) initials += static_cast<char>(std::toupper(word.front()));
  }
  return initials;
}

// Cuts away what is already painted outside the rounded box, so it has to come after all other
// painting. The radius is 12% of the short side, up to 14: a side of 50 gives 6, and a side of 200
// gives 14 instead of 24.
void roundCorners(Canvas& canvas) {
  canvas.keepOnly(Outline().box(canvas.bounds(), std::min(canvas.bounds().shortSide() * 0.12F, 14.F)));
}

// Returns false before anything is painted, so the caller can go on with a clean canvas. Scenes,
// standing figures and posters return early and keep their square corners; the smaller pictures
// below are rounded.
bool paintFigure(Canvas& canvas, const ImageName& name) {
  if (name.isIn("scene") && !name.isIn("ui")) {
    paintLandscape(canvas, name);
    return true;
  }
  if (name.isIn("figure") || name.has("poster")) {
    name.isIn("monster") ? paintStandingMonster(canvas, name) : paintStandingHero(canvas, name);
    return true;
  }
  if (name.isIn("map maps banner piture picture")) {
    paintLandscape(canvas, name);
  } else if (name.isIn("monster monsters boss enemy")) {
    paintMonster(canvas, name);
  } else if (name.isIn("role roles hero head portrait mercenary")) {
    paintHero(canvas, name);
  } else {
    return false;
  }
  roundCorners(canvas);
  return true;
}

// The words of the name are asked for an emblem before its folders, so a folder only helps when
// the name itself says nothing. Initials are returned only when neither gave an emblem.
std::string paintIcon(Canvas& canvas, const ImageName& name) {
  const Emblem* emblem = emblemOf(name.words);
  if (!emblem) emblem = emblemOf(name.folders);
  Rgba ground = kTileColors[name.hash % kTileColors.size()];
  // With neither an emblem nor a colour word this is the ground itself, and the mix on the next
  // line then leaves the hashed colour as it was.
  const Rgba color = colorOf(name, emblem ? emblem->color : ground);
  ground = ground.mixed(color, 0.5F);
  const Box box = canvas.bounds();
  canvas.fill(Outline().box(box), ground.darker(0.45F), ground.darker(0.76F));
  // A faint disc of light, painted before the emblem so that it lies behind it.
  canvas.fill(Outline().circle(box.center(), box.shortSide() * 0.42F), rgb(0xffffff, 22), rgb(0xffffff, 4));
  if (emblem) paintDrawing(canvas, box.square(0.68F), emblem->drawing, color);
  roundCorners(canvas);
  return emblem ? "" : initialsOf(name);
}

// Marks of the interface stand free; only icons get a tile behind them.
bool paintMark(Canvas& canvas, const ImageName& name) {
  // The activities folder is excluded even below "ui", so its pictures pass on and can get a tile
  // like other icons.
  if (!name.isIn("theme ui") || name.isIn("activities")) return false;
  if (name.has("dot point")) return paintSurface(canvas, "dot");
  if (name.has("bar")) return paintSurface(canvas, "bar");
  if (name.has("checked")) {
    paintSurface(canvas, "field");
    // The emblem is used without a null check, so the emblem table must keep an entry for "tick".
    paintDrawing(canvas, canvas.bounds().square(0.7F), findEmblem("tick")->drawing, findEmblem("tick")->color);
    return true;
  }
  if (name.has("spinner")) {
    const Box box = canvas.bounds().square();
    // A pale full ring with a gold stretch over it. Both arcs share centre, radius and thickness,
    // so that the gold covers the ring exactly.
    canvas.fill(Outline().arc({50, 50}, 42, 11, 0, 360).fitted(box), rgb(0xffffff, 40));
    canvas.fill(Outline().arc({50, 50}, 42, 11, -90, 20).fitted(box), rgb(0xf5c04e));
    return true;
  }
  // Unlike paintIcon, this ignores the folders: a mark has to be named by its own words.
  const Emblem* emblem = emblemOf(name.words);
  if (!emblem) return false;
  paintDrawing(canvas, canvas.bounds().square(0.94F), emblem->drawing, colorOf(name, emblem->color));
  return true;
}

}  // namespace

std::string paintTile(Canvas& canvas, std::string_view path) {
  path = withoutAlias(path);
  // Tested before the path is parsed, because the rest is free text such as "-50%".
  if (path.starts_with(kTextFolder)) {
    paintSurface(canvas, "button-danger");
    return std::string(path.substr(kTextFolder.size()));
  }
  const ImageName name(path);
  if (path.empty() || name.stem == "empty") return "";
  // A theme name that is no surface goes on to the tests below, where paintMark looks for an
  // emblem of that name.
  if (name.isIn("theme") && paintSurface(canvas, name.stem)) return "";
  if (name.has("icobg") || name.stem == "quality") {
    paintQualityFrame(canvas, name.number);
    return "";
  }
  if (name.stem == "vip" && name.isIn("font")) {
    paintSurface(canvas, "button-primary");
    return "VIP " + std::to_string(name.number);
  }
  if (name.stem.ends_with("title-num")) {
    paintSurface(canvas, "button-primary");
    return std::to_string(name.number);
  }
  if (name.has("plate") || name.isIn("buttons")) {
    paintPlate(canvas, colorOf(name, kTileColors.front()));
    return "";
  }
  // Figures are tried before marks, so a portrait below a "ui" folder still becomes a hero.
  if (paintFigure(canvas, name) || paintMark(canvas, name)) return "";
  // Anything this oblong is a background, not an icon.
  if (canvas.bounds().width > 2 * canvas.bounds().height && paintSurface(canvas, "card")) return "";
  // The last resort accepts any name, so every path that gets this far ends up with a picture.
  return paintIcon(canvas, name);
}
