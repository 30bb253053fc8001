/*
 * Builds the candidate lists for forging and wearing from the current contents of the equipment
 * store and the item bag. Each getter passes a filter to select, which walks the wanted classes,
 * and then orders the ids with one of the sorts below. The sorts look the pieces up again by id
 * and rewrite the list in place. Nothing is cached, so a list is only as fresh as the call that
 * made it.
 */
#include "equip/EquipLists.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "config/EquipManager.h"
#include "equip/UserEquipManager.h"
#include "equip/WearRules.h"
#include "item/ItemManager.h"
#include "item/UserItemManager.h"
#include "protobuf/Const_pb.h"
#include "protobuf/Item.pb.h"
#include "runtime/Game.h"

namespace EquipLists {
namespace {

// Far more than one meal can take, and few enough to give each a row.
constexpr int kMostUnitsListed = 99;

using Filter = std::function<bool(const UserEquip&, const EquipRow&)>;

// The ids come class by class, ascending within each. A piece that belongs to two of the classes
// would be listed twice, so callers combine only classes that can't overlap, such as the bag with
// the worn pieces.
PieceIds select(Game& game, std::initializer_list<EquipClass> classes, const Filter& accepts) {
  const UserEquipManager& equips = game.use<UserEquipManager>();
  PieceIds ids;
  for (const EquipClass kind : classes) {
    for (const PieceId id : equips.getEquipIdsByClass(kind)) {
      // The ids were read from the store just before, so find can't return null here and the
      // filter must not change the store.
      if (accepts(*equips.find(id), equips.rowOf(id))) ids.push_back(id);
    }
  }
  return ids;
}

PieceIds bestFirst(Game& game, PieceIds ids) {
  sortEquipByScore(game, ids);
  return ids;
}

// Ascending by `rank`, then score, then id.
void sortBy(Game& game, PieceIds& ids, const std::function<int(int equipId)>& rank) {
  const UserEquipManager& equips = game.use<UserEquipManager>();
  std::vector<std::tuple<int, int64_t, PieceId>> keys;
  for (const PieceId id : ids) {
    const UserEquip* piece = equips.find(id);
    // Tuples compare field by field: scores 50, 70 and 50 with ids 9, 4 and 3 and equal ranks end
    // up as ids 3, 9, 4. An id that has left the store counts as rank 0 and score 0 instead of
    // failing.
    keys.emplace_back(piece ? rank(piece->equipId) : 0, piece ? piece->score : 0, id);
  }
  std::ranges::sort(keys);
  // There is one key for each id, so the write-back exactly fills the list.
  std::ranges::transform(keys, ids.begin(), [](const auto& key) { return std::get<PieceId>(key); });
}

bool allows(Choice choice, const UserEquip& piece) { return choice == Choice::byHand || !piece.hasGem(); }

std::vector<Fodder> stonesFor(Game& game, const UserEquip& eater) {
  const UserItemManager& bag = game.use<UserItemManager>();
  std::vector<int> itemIds;
  for (const GodlyPos pos : kGodlyPositions) {
    if (!eater.godly(pos)) continue;
    // The kind of stone follows the attributes that the eater has: with only the second one, only
    // reputation stones are offered.
    const int type = pos == GodlyPos::first ? Const_pb::COMMON_GODLY_EXP : Const_pb::REPUTATION_GODLY_EXP;
    for (const int itemId : bag.getItemIdsByType(type)) {
      // An item can be listed under both types; it must be kept once, or its stack would be
      // offered twice.
      if (std::ranges::count(itemIds, itemId) == 0) itemIds.push_back(itemId);
    }
  }
  // Highest quality first. The stable sort keeps the order in which items of equal quality were
  // collected, so common experience comes before reputation.
  std::ranges::stable_sort(itemIds, std::greater{},
                           [&](int itemId) { return ItemManager::getQualityById(game, itemId); });

  std::vector<Fodder> stones;
  for (const int itemId : itemIds) {
    const auto stack = bag.getUserItemByItemId(itemId);
    if (!stack) continue;
    // Each unit becomes an equal entry of its own, so that units can be chosen one by one. A stack
    // of 150 gives 99 entries, and a count of zero or less gives none.
    stones.insert(stones.end(), std::clamp(stack->count(), 0, kMostUnitsListed), ExpStone{stack->id(), itemId});
  }
  return stones;
}

}  // namespace

void sortByScore(Game& game, PieceIds& ids) {
  // A constant rank leaves the score and then the id to decide.
  sortBy(game, ids, [](int) { return 0; });
}

void sortByQualityScore(Game& game, PieceIds& ids) {
  sortBy(game, ids, [&](int equipId) { return EquipManager::getQualityById(game, equipId); });
}

void sortEquipByScore(Game& game, PieceIds& ids) {
  // The rank is 0 or 1, and reversing the ascending order turns all three keys round at once: a
  // wearable piece of score 80 comes before a wearable one of 60, and both before an unwearable
  // one of 200.
  sortBy(game, ids, [&](int equipId) { return EquipManager::isDressableWithLevel(game, equipId); });
  std::ranges::reverse(ids);
}

PieceIds getEquipIdsForSmelt(Game& game, Choice choice) {
  PieceIds ids = select(game, {EquipClass::All}, [&](const UserEquip& piece, const EquipRow& row) {
    // Suit pieces are left to decomposing, whose filter asks for the opposite suit condition, so
    // no piece is in both lists.
    return !piece.isGodly() && row.suitId <= 0 && allows(choice, piece);
  });
  sortByQualityScore(game, ids);
  return ids;
}

PieceIds getCanDecomposeEquipTable(Game& game) {
  PieceIds ids = select(game, {EquipClass::All}, [](const UserEquip& piece, const EquipRow& row) {
    return !piece.isGodly() && !piece.hasGem() && row.suitId > 0;
  });
  sortByScore(game, ids);
  return ids;
}

std::vector<Fodder> getEquipIdsForSwallow(Game& game, PieceId eaterId, Choice choice) {
  const UserEquip* eater = game.use<UserEquipManager>().find(eaterId);
  // An eater that is gone or has nothing left to grow gets an empty list, without even the stones.
  if (!eater || !eater->canSwallow()) return {};
  PieceIds ids = select(game, {EquipClass::Godly}, [&](const UserEquip& piece, const EquipRow&) {
    // The Godly class covers the bag only, so worn pieces are never offered. The eater may itself
    // lie in the bag and has to be left out by id.
    return piece.id != eaterId && allows(choice, piece) && piece.isSwallowable(*eater);
  });
  sortByScore(game, ids);
  std::vector<Fodder> fodder = stonesFor(game, *eater);
  // With the stones in front, whoever takes entries from the start uses them up before any piece.
  fodder.insert(fodder.end(), ids.begin(), ids.end());
  return fodder;
}

PieceIds getEquipIdsForDress(Game& game, int part, int profession) {
  return bestFirst(game, select(game, {EquipClass::All}, [&](const UserEquip& piece, const EquipRow& row) {
                     // The bag class relies on the flag kept in the store; the last condition also
                     // asks the hero and the mercenaries themselves.
                     return row.part == part && EquipManager::isDressableWithProfession(game, row.id, profession) &&
                            !game.use<UserEquipManager>().isDressedWithEquipInfo(piece);
                   }));
}

PieceIds getEquipIdsForExtend(Game& game, PieceId source) {
  const int part = game.use<UserEquipManager>().rowOf(source).part;
  return bestFirst(game,
                   select(game, {EquipClass::All, EquipClass::Dress}, [&](const UserEquip& piece, const EquipRow& row) {
                     // The target may be worn, but it must share the source's part and have no
                     // godly attribute yet.
                     return row.part == part && !piece.isGodly() && piece.id != source;
                   }));
}

PieceIds getEquipIdsForCompound(Game& game, std::optional<PieceId> partnerId) {
  const UserEquipManager& equips = game.use<UserEquipManager>();
  // An id that the store doesn't know is treated like no partner at all.
  const UserEquip* partner = partnerId ? equips.find(*partnerId) : nullptr;
  return bestFirst(
      game, select(game, {EquipClass::Godly, EquipClass::Dress}, [&](const UserEquip& piece, const EquipRow& row) {
        if (!piece.canCompound()) return false;
        return !partner ||
               (row.part == equips.rowOf(partner->id).part && piece.canCompound() != partner->canCompound());
      }));
}

}  // namespace EquipLists
