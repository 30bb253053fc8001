/*
 * Turns a mercenary's record into texts, stars and halo cells on whatever view it is given. It
 * keeps no state of its own, so several pages can share it as long as their nodes follow the
 * expected numbering.
 */
#include "mercenary/MercenarySheet.h"

#include "config/GameConfig.h"
#include "config/Templates.h"
#include "mercenary/MercenaryHaloManager.h"
#include "mercenary/MercenaryKind.h"
#include "ui/NodeHelper.h"

namespace {

// Each is the warrior's template; the hunter's and the mage's follow it.
constexpr int kProfessionTemplate = 11;
// Gives 17 for the warrior, 18 for the hunter and 19 for the mage.
constexpr int kMainAttributeTemplate = 17;

std::string templateOfKind(Game& game, int warriorTemplate, int64_t roleItemId) {
  // The offset is the distance from the warrior's row: from template 11, role 8 gives 11 + 1 = 12.
  // Roles outside 7 to 9 get offset 0.
  const bool known = roleItemId >= MercenaryKind::kWarrior && roleItemId <= MercenaryKind::kMage;
  return common::htmlTemplate(game,
                              warriorTemplate + (known ? static_cast<int>(roleItemId) - MercenaryKind::kWarrior : 0));
}

}  // namespace

namespace MercenarySheet {

std::string professionText(Game& game, int64_t roleItemId) {
  return templateOfKind(game, kProfessionTemplate, roleItemId);
}

std::string mainAttributeText(Game& game, int64_t roleItemId) {
  return templateOfKind(game, kMainAttributeTemplate, roleItemId);
}

std::string levelText(const Player_pb::RoleInfo& mercenary) { return numbered("LV.", mercenary.level()); }

void showStars(View& view, int64_t starLevel) {
  for (int star = 1; star <= GameConfig::MercenaryMaxStar; ++star) {
    // Every star is set, shown or hidden, so a view that showed five stars is right again when it
    // is given three.
    view.setVisible(numbered("mYellowStar", star, 2), star <= starLevel);
  }
}

void showHalos(View& view, const Player_pb::RoleInfo& mercenary, const HaloNodes& nodes,
               const std::function<bool(int ringId)>& isActive) {
  const auto& group = view.game().use<MercenaryHaloManager>().groupOf(mercenary.itemid());
  // Stops at the shorter of row and group, so a group of two leaves the third cell untouched.
  for (int place = 1; place <= std::min<ptrdiff_t>(kHaloCount, std::ssize(group)); ++place) {
    const RingRow& halo = group[place - 1];
    view.setText(numbered(nodes.name, place), halo.name);
    view.setImage(numbered(nodes.icon, place, 2), halo.icon);
    // isActive is asked only when the stars suffice.
    const bool glows = mercenary.starlevel() >= halo.starLimit && isActive(halo.ringId);
    NodeHelper::showEffect(view, numbered(nodes.glow, place), glows ? GameConfig::GodlyEquipAni::Second : "");
  }
}

}  // namespace MercenarySheet
