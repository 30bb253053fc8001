// The player's mercenaries, read from the host's data store at each question.
// `roleId` is the server's id of one mercenary; its `itemId` is its kind, a row of role.txt.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/MercenaryTables.h"
#include "protobuf/Player.pb.h"

class Game;

namespace UserMercenaryManager {

int getMercenaryCount(Game& game);
// `index` counts from 0.
std::optional<Player_pb::RoleInfo> getUserMercenaryByIndex(Game& game, int index);
// An empty record for an unknown id.
Player_pb::RoleInfo getUserMercenaryById(Game& game, std::int64_t roleId);
// Counts from 1: the last one that fights, or 1 when none does.
int getFightMercenaryIndex(Game& game);

// `equipId` is the server's id of a piece. The hero isn't searched.
bool isEquipDressed(Game& game, std::int64_t equipId);
// The wearer's kind by name; empty when no mercenary wears the piece.
std::string getEquipDressedBy(Game& game, std::int64_t equipId);
std::optional<Player_pb::RoleEquip> getEquipByPart(Game& game, std::int64_t roleId, int part);
int getProfessioinIdByPart(Game& game, std::int64_t roleId, int part = 0);

// The star-up rows of a kind of mercenary, by star level.
std::map<int, MercenaryStarRow> getUpStepTableByRoleId(Game& game, int roleItemId);

}  // namespace UserMercenaryManager
