/*
 * Keeps the active halos per mercenary and answers questions by joining them with the halo tables.
 * Syncs fill HaloMap_, and a halo is active simply because it has a record there. The table rows
 * are sorted into three groups on first use and then kept, so only the active halos change during
 * play.
 */
#include "mercenary/MercenaryHaloManager.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "mercenary/MercenaryKind.h"

using Player_pb::RoleRingInfo;

void MercenaryHaloManager::onRecieveSyncMsg(const Player_pb::ZQRoleRingInfoSync& sync) {
  for (const RoleRingInfo& halo : sync.ringinfos()) {
    auto& halos = HaloMap_[halo.roleid()];
    // Matched by item id within one mercenary, so two mercenaries can hold the same halo. A
    // repeated id replaces the record in place.
    if (const auto known = std::ranges::find(halos, halo.itemid(), &RoleRingInfo::itemid); known != halos.end()) {
      *known = halo;
    } else {
      halos.push_back(halo);
    }
  }
}

std::optional<RoleRingInfo> MercenaryHaloManager::getRingInfoByItemIdNRoleId(int64_t itemId, int64_t roleId) const {
  // This check also guards the `at` below, which would throw for a mercenary without records.
  if (!checkMerHasRingById(roleId)) return std::nullopt;
  const auto& halos = HaloMap_.at(roleId);
  const auto halo = std::ranges::find(halos, itemId, &RoleRingInfo::itemid);
  return halo == halos.end() ? std::nullopt : std::optional(*halo);
}

bool MercenaryHaloManager::checkActivedByItemId(int64_t roleId, int64_t itemId) const {
  return getRingInfoByItemIdNRoleId(itemId, roleId).has_value();
}

bool MercenaryHaloManager::checkHasActivedHaloByMercenary(const Player_pb::RoleInfo& mercenary) {
  return std::ranges::any_of(groupOf(mercenary.itemid()), [&](const RingRow& halo) {
    // A star limit equal to the mercenary's stars is enough. One such halo without a record lights
    // the dot.
    return halo.starLimit <= mercenary.starlevel() && !checkActivedByItemId(mercenary.roleid(), halo.ringId);
  });
}

int64_t MercenaryHaloManager::getCurLvlUpTime() const {
  int64_t curLvlUpTime = 0;
  for (const auto& [roleId, halos] : HaloMap_) {
    // Counts below 0 add nothing, and the sum is kept in 64 bits.
    for (const RoleRingInfo& halo : halos) curLvlUpTime += std::clamp<int64_t>(halo.lvluptimes(), 0, INT_MAX);
  }
  return curLvlUpTime;
}

void MercenaryHaloManager::classifyGroup(const Table<RingRow>& halos) {
  // One filled group is enough to skip the work; without this check a second call would add every
  // halo twice.
  if (!WGroup_.empty() || !HGroup_.empty() || !MGroup_.empty()) return;
  for (const RingRow& halo : halos) {
    if (halo.merId == MercenaryKind::kWarrior) WGroup_.push_back(halo);
    if (halo.merId == MercenaryKind::kHunter) HGroup_.push_back(halo);
    if (halo.merId == MercenaryKind::kMage) MGroup_.push_back(halo);
  }
}

const MercenaryHaloManager::Group& MercenaryHaloManager::groupOf(int64_t roleItemId) {
  // Static, because the function returns a reference that must outlive the call.
  static const Group kNone;
  classifyGroup(ConfigManager::getMercenaryRingCfg(game_));
  switch (roleItemId) {
    case MercenaryKind::kWarrior:
      return WGroup_;
    case MercenaryKind::kHunter:
      return HGroup_;
    case MercenaryKind::kMage:
      return MGroup_;
    default:
      return kNone;
  }
}

const RingLevelRow* MercenaryHaloManager::levelRow(int itemId, int level) const {
  constexpr int64_t kLevelsPerHalo = 100;
  if (itemId <= 0 || level <= 0) throw std::invalid_argument("level>0 and itemId > 0");
  // Item 12 at level 7 has the key 1207. Levels 1 to 100 stay distinct, but level 101 would run
  // into the next item's first level.
  const int64_t key = itemId * kLevelsPerHalo + level;
  // A key beyond the int range counts as a missing row, instead of being cut down to some other
  // row's key.
  return key <= INT_MAX ? ConfigManager::getRingLevelConfig(game_).find(static_cast<int>(key)) : nullptr;
}
