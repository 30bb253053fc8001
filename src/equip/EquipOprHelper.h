// One function for each equipment request, and the way in for the equipment pushes.
// Nothing is checked before sending, and nothing changes here until the server pushes the result.
#pragma once

#include <cstdint>
#include <span>

#include "equip/UserEquip.h"

class Game;
namespace Equip_pb {
class ZQEquipInfoSync;
}
namespace EquipOpr_pb {
class ZQEquipSmeltInfoRet;
class ZQEquipSmeltRet;
}  // namespace EquipOpr_pb

namespace EquipOprHelper {

// `type` is one of `GameConfig::DressEquipType`.
void dressEquip(Game& game, PieceId id, int64_t roleId, int type);
void sellEquip(Game& game, PieceId id);
void sellEquipsWithQuality(Game& game, int quality);
void expandPackage(Game& game);

void enhanceEquip(Game& game, PieceId id);
void baptizeEquip(Game& game, PieceId id);
void SuperbaptizeEquip(Game& game, PieceId id, std::span<const int> lockedAttrIds);
void evolveEquip(Game& game, PieceId id);

// Sockets count from 1.
void punchEquip(Game& game, PieceId id, int pos);
void embedEquip(Game& game, PieceId id, int pos, int gemItemId);
void unloadGem(Game& game, PieceId id, int pos);
void unloadAllGem(Game& game, PieceId id);

void swallowEquip(Game& game, PieceId id, std::span<const Fodder> fodder);
void extendEquip(Game& game, PieceId source, PieceId target);
void compoundEquip(Game& game, PieceId from, PieceId to);

void smeltEquip(Game& game, std::span<const PieceId> ids);
void decomposeEquip(Game& game, std::span<const PieceId> ids);
void getSmeltEquipInfo(Game& game);
// Forges what is on offer.
void buildEquip(Game& game);
void refreshEquipBulding(Game& game);
void buildGodlyEquip(Game& game, int cfgId);

void syncSMeltInfo(Game& game, const EquipOpr_pb::ZQEquipSmeltInfoRet& info);
void equipSmelted(Game& game, const EquipOpr_pb::ZQEquipSmeltRet& result);
// Dropped until the store's first load, which reads the same records from the host.
void syncEquipInfoFromMsg(Game& game, const Equip_pb::ZQEquipInfoSync& sync);
void deleteEquip(Game& game, PieceId id);

}  // namespace EquipOprHelper
