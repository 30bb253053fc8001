/*
 * Reads the bag's two lists and puts them in display order; the pages draw from the result. The
 * lists are snapshots that stay as they are until the next read.
 */
#include "item/bag/PackageModel.h"

#include <algorithm>
#include <tuple>

#include "config/EquipTables.h"
#include "config/GameConfig.h"
#include "item/UserItemManager.h"
#include "runtime/Common.h"
#include "runtime/Game.h"

namespace {

// Rebuilds the id list from the sort keys, so ids that the store cannot find drop out.
void sortEquip(const UserEquipManager& store, PieceIds& ids) {
  std::vector<std::tuple<bool, int, int, int64_t, PieceId>> keys;
  for (const PieceId id : ids) {
    const UserEquip* piece = store.find(id);
    if (!piece) continue;
    const EquipRow& row = store.rowOf(id);
    keys.emplace_back(piece->isGodly(), row.quality, GameConfig::PartOrder(row.part).value_or(0), piece->score, id);
  }
  // Tuples compare from left to right, and `greater` makes each part fall. The id comes last, so
  // pieces equal in all else still have a fixed order.
  std::ranges::sort(keys, std::greater{});
  ids.clear();
  // Picking by type compiles only while PieceId differs from the other types in the tuple.
  for (const auto& key : keys) ids.push_back(std::get<PieceId>(key));
}

}  // namespace

void PackageModel::readEquipment(Game& game) {
  const auto& store = game.use<UserEquipManager>();
  equipIds = store.getEquipIdsByClass(mainClass, subClass);
  sortEquip(store, equipIds);
}

void PackageModel::readGoods(Game& game) {
  itemIds = game.use<UserItemManager>().getUserItemIds();
  std::ranges::sort(itemIds);
}

std::string PackageModel::filterName(Game& game) const {
  const auto text = [&game](std::string_view key) { return common::getLanguageString(game, key); };
  switch (mainClass) {
    case EquipClass::All:
      return text("@AllEquip");
    case EquipClass::Part:
      return common::getEquipPartName(game, subClass);
    case EquipClass::Quality:
      return text(numbered("@QualityName_", subClass)) + text("@Equipment");
    case EquipClass::Godly:
      return text("@GodlyEquip");
    case EquipClass::Dress:
      break;
  }
  return "";
}
