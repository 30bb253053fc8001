/*
 * Builds a trial choice of soul stones over a copied level and copied bag counts. The constructor
 * clamps the given numbers and lists the owned stones once; put, takeBack and fill then change
 * only the list of choices. Stock, preview and limits are worked out from that list at each call,
 * so nothing has to be kept in step with it.
 */
#include "mercenary/SoulStoneFeeder.h"

#include <algorithm>
#include <climits>
#include <set>

#include "item/ItemManager.h"
#include "item/UserItemManager.h"
#include "protobuf/Const_pb.h"
#include "runtime/Game.h"

SoulStoneFeeder::SoulStoneFeeder(Game& game, Target target) : target_(std::move(target)) {
  target_.fedToday = std::clamp<int64_t>(target_.fedToday, 0, INT_MAX);
  real_ = {.level = static_cast<int>(std::clamp<int64_t>(target_.level, 0, target_.maxLevel)),
           .exp = std::clamp<int64_t>(target_.exp, 0, INT_MAX)};

  const auto& bag = game.use<UserItemManager>();
  const std::vector<int> itemIds = bag.getItemIdsByType(Const_pb::SOUL_STONE);
  // The set puts the highest id first and drops repeated ids, which would count a stone twice, as
  // the count is taken by id.
  for (const int itemId : std::set<int, std::greater<>>(itemIds.begin(), itemIds.end())) {
    if (itemId == kSynthesisStone) continue;
    owned_.push_back({&ItemManager::getItemCfgById(game, itemId), bag.getCountByItemId(itemId)});
  }
}

SoulStoneFeeder::Refusal SoulStoneFeeder::put(size_t place) {
  if (timesLeft() <= 0) return Refusal::timesOut;
  if (slotsFull()) return Refusal::slotsFull;
  if (reachesTop()) return Refusal::topLevel;
  if (const std::vector<Stack> stacks = stock(); place < stacks.size()) chosen_.push_back(stacks[place].stone);
  return Refusal::none;
}

void SoulStoneFeeder::takeBack(size_t slot) {
  if (slot < chosen_.size()) chosen_.erase(chosen_.begin() + static_cast<ptrdiff_t>(slot));
}

SoulStoneFeeder::Refusal SoulStoneFeeder::fill() {
  // These checks see the present choice, before it is cleared: full slots refuse here and keep
  // their stones.
  if (reachesTop()) return Refusal::topLevel;
  if (slotsFull()) return Refusal::slotsFull;
  if (timesLeft() <= 0) return Refusal::timesOut;
  chosen_.clear();
  // Place 0 is the highest id with any left. The loop ends on an empty stock or on the first
  // refusal, which isn't passed on.
  while (!stock().empty()) {
    if (put(0) != Refusal::none) break;
  }
  return Refusal::none;
}

std::vector<SoulStoneFeeder::Stack> SoulStoneFeeder::stock() const {
  std::vector<Stack> stacks;
  for (const auto& [stone, count] : owned_) {
    if (const int64_t left = count - std::ranges::count(chosen_, stone); left > 0) stacks.push_back({stone, left});
  }
  return stacks;
}

SoulStoneFeeder::Progress SoulStoneFeeder::preview() const {
  Progress progress = real_;
  for (const ItemRow* stone : chosen_) {
    progress.exp += stone->soulStoneExp;
    // One stone can pass several levels: with needs of 100, 200 and 300, 350 exp at level 0 gives
    // level 2 with 50 left. A need of 0 stops the climb, or a missing row would give levels for
    // nothing.
    for (; progress.level < target_.maxLevel; ++progress.level) {
      const int need = target_.expNeeded(progress.level);
      if (need <= 0 || progress.exp < need) break;
      progress.exp -= need;
    }
  }
  return progress;
}
