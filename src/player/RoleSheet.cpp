/*
 * Writes a role's figures into the labels of a view. showRoleSheet sets the composed texts and the
 * profession icon itself and leaves the single numbers to showRoleAttributes, which walks one
 * table of labels.
 */
#include "player/RoleSheet.h"

#include "player/RoleManager.h"
#include "player/RoleRecord.h"
#include "protobuf/Const_pb.h"
#include "runtime/View.h"

namespace {

// Pairs a label node with the attribute it shows, so another plain number needs just a row here.
// Damage is absent because it is a range built from two attributes.
constexpr NodeValue<int> kAttributeLabels[] = {
    {"mHpNum", Const_pb::HP},
    {"mMpNum", Const_pb::MP},
    {"mStrengthNum", Const_pb::STRENGHT},
    {"mDexterityNum", Const_pb::AGILITY},
    {"mIntelligenceNum", Const_pb::INTELLECT},
    {"mStaminaNum", Const_pb::STAMINA},
    {"mArmorNum", Const_pb::ARMOR},
    {"mCreateRoleNum", Const_pb::MAGDEF},
    {"mCritRatingNum", Const_pb::CRITICAL},
    {"mHitRatingNum", Const_pb::HIT},
    {"mDodgeNum", Const_pb::DODGE},
    {"mTenacityNum", Const_pb::RESILIENCE},
};

}  // namespace

void showRoleSheet(View& view, const Player_pb::RoleInfo& role) {
  view.setText({{"mLV", numbered("LV.", role.level())},
                {"mFightingCapacityNum", role.fight()},
                {"mOccupationName", RoleRecord::professionName(view.game(), role)},
                {"mDamageNum", RoleRecord::damageString(role)}});
  showRoleAttributes(view, role);
  // The icon is found through the item id in the role table, whereas the profession name above
  // comes from the record's own profession field.
  view.setImage("mOccupation", RoleManager::getOccupationIconById(view.game(), static_cast<int>(role.itemid())));
}

void showRoleAttributes(View& view, const Player_pb::RoleInfo& role) {
  for (const auto& [label, attrId] : kAttributeLabels) view.setText(label, RoleRecord::attribute(role, attrId));
}
