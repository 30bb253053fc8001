// The texts of an owned piece.
#pragma once

#include <string>

#include "config/EquipLines.h"
#include "equip/UserEquip.h"

class Game;
namespace Player_pb {
class RoleInfo;
}

namespace EquipDescription {

struct Owner {
  bool isViewingOther = false;
  // Whose worn pieces count towards the suit; the hero's when null.
  const Player_pb::RoleInfo* roleInfo = nullptr;
};

std::string getDesciptionWithEquipInfo(Game& game, const UserEquip& piece, EquipForm form, Owner owner = {});
// The same for a stored piece; empty for an id that the store doesn't hold.
std::string getEquipInfoString(Game& game, PieceId id, EquipForm form = EquipForm::brief);
// Only the profession and the score.
std::string getEquipInfoBaptizeString(Game& game, const UserEquip& piece);
// The name and value of one attribute, plain; empty when the piece lacks it.
std::string getEquipInfoMainString(Game& game, const UserEquip& piece, int attrId);

// Two sections of the description, each empty for a piece that has nothing to say there.
std::string getGodlyInfo(Game& game, const UserEquip& piece, EquipForm form, bool isViewingOther = false);
std::string getGemInfo(Game& game, const UserEquip& piece);
std::string getGemInfoById(Game& game, PieceId id);

// A rich line for each godly attribute, with its value at the piece's star.
std::string getMainGodlyAttr(Game& game, const UserEquip& piece, EquipForm form);
// The same as plain lines.
std::string getPlainGodlyAttr(Game& game, const UserEquip& piece);

int getEquipedSuitCount(Game& game, int suitId, const Player_pb::RoleInfo& roleInfo);

}  // namespace EquipDescription
