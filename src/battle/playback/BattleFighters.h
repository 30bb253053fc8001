// The fighters of one fight by position. Even positions are the left side, odd ones the enemy's.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "protobuf/Battle.pb.h"

using BattleAction = Battle_pb::BattleInfo::Action;
using BattleCharacter = Battle_pb::BattleInfo::Character;
using BattlePerson = Battle_pb::BattleInfo::Person;

// For the left side.
inline bool isBattleWon(const Battle_pb::BattleInfo& fight) { return fight.fightresult() != 0; }
// A hero or a mercenary; anything else is a monster.
bool isPlayersFighter(const BattleCharacter& fighter);

class BattleFighters {
 public:
  void place(const BattleCharacter& fighter) { byPosition_.insert_or_assign(fighter.pos(), fighter); }
  void clear() { byPosition_.clear(); }

  const BattleCharacter* find(std::int64_t pos) const;
  // The name as rich text may hold it; nothing for an empty position.
  std::optional<std::string> richName(std::int64_t pos) const;
  // The player whose hero or mercenary stands there. A mercenary belongs to the leader of its side.
  std::optional<std::int64_t> ownerOf(std::int64_t pos) const;

 private:
  std::map<std::int64_t, BattleCharacter> byPosition_;
};
