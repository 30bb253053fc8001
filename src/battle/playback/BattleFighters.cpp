/*
 * Looks up a fight's fighters by position, and works out from position and type which player a
 * fighter belongs to.
 */
#include "battle/playback/BattleFighters.h"

#include "protobuf/Const_pb.h"
#include "runtime/Common.h"

bool isPlayersFighter(const BattleCharacter& fighter) {
  return fighter.type() == Const_pb::MAIN_ROLE || fighter.type() == Const_pb::MERCENARY;
}

const BattleCharacter* BattleFighters::find(std::int64_t pos) const {
  const auto found = byPosition_.find(pos);
  return found == byPosition_.end() ? nullptr : &found->second;
}

std::optional<std::string> BattleFighters::richName(std::int64_t pos) const {
  const BattleCharacter* fighter = find(pos);
  return fighter ? std::optional(common::checkStringLegal(fighter->name())) : std::nullopt;
}

std::optional<std::int64_t> BattleFighters::ownerOf(std::int64_t pos) const {
  const BattleCharacter* fighter = find(pos);
  if (!fighter || !isPlayersFighter(*fighter)) return std::nullopt;
  // The oddness of a position, 0 or 1, is also the position of that side's leader: a mercenary at
  // 5 belongs to the hero at 1, one at 4 to the hero at 0.
  const BattleCharacter* hero = fighter->type() == Const_pb::MERCENARY ? find(common::numberIsOdd(pos)) : fighter;
  return hero && hero->playerid() > 0 ? std::optional(hero->playerid()) : std::nullopt;
}
