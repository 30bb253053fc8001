// All the hero's attributes, with what they amount to.
#include <fmt/format.h>

#include <cmath>

#include "config/EquipManager.h"
#include "config/GameConfig.h"
#include "config/Templates.h"
#include "equip/EquipPages.h"
#include "equip/WearRules.h"
#include "equip/pages/ScrollText.h"
#include "host/scene/ScrollView.h"
#include "player/UserInfo.h"
#include "protobuf/Const_pb.h"
#include "runtime/Page.h"

namespace {

using namespace Const_pb;
using Lines = std::vector<std::string>;

// Rows of FreeTypeConfig.
enum LineTemplate {
  // The names count on from 23, so kBasicHeading is row 24 and kDamageRange row 42. A name
  // inserted in between shifts all later ones, and the rows of the table would have to move with
  // them.
  kFightValue = 23,
  kBasicHeading,
  kFightHeading,
  kGodlyHeading,
  kStrength,
  kAgility,
  kIntellect,
  kStamina,
  kHitPoints,
  kMana,
  kMinDamage,
  kMaxDamage,
  kArmor,
  kPhysicalDefence,
  kMagicDefence,
  kCritical,
  kHit,
  kDodge,
  kResilience,
  kDamageRange,
};

constexpr double kBaseCriticalDamage = 180;

// Reads the attributes once, on entering. It listens to no sync, so the figures stand still while
// the popup is open.
class FullAttributePage final : public Page {
 public:
  explicit FullAttributePage(Game& game) : Page(game, "FullAttributePage", {.layoutFile = "GeneralHelpPopUp1"}) {
    on("onClose", &FullAttributePage::close);
  }

 private:
  void onEnter() override {
    setText("mTitle", text("@MoreAttrTitle"));
    Lines blocks;
    // Lines within a block are parted by one break and blocks by two, which leaves an empty line
    // between them. The order of this list is the order on the screen.
    for (const Lines& lines : {heroLines(), basicLines(), fightLines(), godlyLines()}) {
      blocks.push_back(fmt::to_string(fmt::join(lines, "<br/>")));
    }
    showScrollText(node<ScrollView>("mContent"), fmt::to_string(fmt::join(blocks, "<br/><br/>")),
                   GameConfig::LineWidth::MoreAttribute);
  }

  const UserInfo& hero() const { return game().use<UserInfo>(); }
  int value(int attrId) const { return hero().getRoleAttrById(attrId); }
  // Rounds down: a strength of 57 with the factor 0.6 gives 34.2, shown as 34.
  int64_t share(int attrId, double factor) const { return common::floorToInt(value(attrId) * factor); }
  std::string rating(int attrId) const { return EquipManager::getBattleAttrEffect(game(), attrId, value(attrId)); }

  template <class... Values>
  std::string line(LineTemplate id, const Values&... values) const {
    return common::fillHtmlStr(game(), id, values...);
  }

  Lines heroLines() const {
    const std::string name = common::checkStringLegal(hero().name());
    return {common::fillHtmlStr(game(), "LvNameProf", hero().level(), name, hero().getProfessionName()),
            line(kFightValue, hero().fight(), hero().level())};
  }

  // Only the attribute of the hero's own profession adds damage.
  std::string damage(int attrId, int profession, double least, double most) const {
    // For another profession the empty string still fills the last place of the attribute's line.
    // For a warrior with 101 strength the factors 0.5 and 1 give the range 50 to 101.
    return hero().prof() == profession ? line(kDamageRange, share(attrId, least), share(attrId, most)) : "";
  }

  Lines basicLines() const {
    // The square root of intellect, rounded down: 150 gives 12. The floor at zero keeps a negative
    // intellect from turning the root into NaN.
    const int64_t manaRecovery = common::floorToInt(std::sqrt(std::max(value(INTELLECT), 0)));
    // The values go into the row's text by position, which is why some appear twice. A stamina of
    // 80, for example, passes 80, 800 and 80.
    return {line(kBasicHeading),
            line(kStrength, value(STRENGHT), value(STRENGHT), share(STRENGHT, 0.6), damage(STRENGHT, WARRIOR, 0.5, 1)),
            line(kAgility, value(AGILITY), value(AGILITY), share(AGILITY, 0.2), damage(AGILITY, HUNTER, 0.5, 1)),
            line(kIntellect, value(INTELLECT), value(INTELLECT), manaRecovery, damage(INTELLECT, MAGIC, 0.6, 1.2)),
            line(kStamina, value(STAMINA), share(STAMINA, 10), value(STAMINA)),
            line(kHitPoints, value(HP)),
            line(kMana, value(MP))};
  }

  Lines fightLines() const {
    // The buff counts in hundredths and is added to the base: a value of 1250 gives 180 + 12.5,
    // shown as "192.5".
    const std::string criticalDamage = fmt::format("{:.1f}", kBaseCriticalDamage + 0.01 * value(BUFF_CRITICAL_DAMAGE));
    return {line(kFightHeading),
            line(kMinDamage, value(MINDMG)),
            line(kMaxDamage, value(MAXDMG)),
            line(kArmor, value(ARMOR), rating(ARMOR)),
            line(kPhysicalDefence, value(PHYDEF), rating(PHYDEF)),
            line(kMagicDefence, value(MAGDEF), rating(MAGDEF)),
            line(kCritical, value(CRITICAL), rating(CRITICAL), criticalDamage),
            line(kHit, value(HIT)),
            line(kDodge, value(DODGE)),
            line(kResilience, value(RESILIENCE))};
  }

  Lines godlyLines() const {
    // The heading is put in first and stays even if the hero has no godly attribute at all.
    Lines lines{line(kGodlyHeading)};
    for (const auto& attrIds : {GameConfig::Part2GodlyAttr_1, GameConfig::Part2GodlyAttr_2}) {
      for (const int attrId : attrIds) {
        // Attributes at zero or below are left out, so the block lists only what the hero really
        // has.
        if (value(attrId) > 0) lines.push_back(godlyLine(attrId));
      }
    }
    return lines;
  }

  std::string godlyLine(int attrId) const {
    const std::string amount =
        common::getAttrName(game(), attrId) + " : " + EquipManager::getGodlyAttrString(attrId, value(attrId));
    // Only attributes that are pure numbers go on to get a rating and an explanation, whose text
    // key is built from the attribute's id. The others show just their name and amount.
    if (!EquipManager::isGodlyAttrPureNum(attrId)) return common::fillHtmlStr(game(), "FullGodlyAttr", amount);
    return common::fillHtmlStr(game(), "FullGodlyAttr_1", amount, rating(attrId),
                               text(numbered("@AttrAvoid_", attrId)));
  }
};

}  // namespace

void addFullAttributePage(PageCatalogue& pages) { pages.add<FullAttributePage>("FullAttributePage"); }
