/*
 * Turns each equipment operation into one protobuf message and sends it under its own opcode. Two
 * small templates fill in the piece ids that many of the messages share, and the functions add
 * what is particular to them. The last few functions work the other way: they hand pushed results
 * to the user data and the equipment store, or tell the player about them.
 */
#include "equip/EquipOprHelper.h"

#include "equip/UserEquipManager.h"
#include "host/frame/MainFrame.h"
#include "host/scene/Node.h"
#include "player/UserInfo.h"
#include "protobuf/EquipOpr.pb.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"
#include "runtime/Send.h"
#include "runtime/SendVersion.h"

namespace EquipOprHelper {
namespace {

using namespace EquipOpr_pb;

// Sockets count from 1, so this value can't be taken for one of them.
constexpr int kEverySocket = -1;
constexpr float kGemNoticeDelay = 1.5F;  // lets the smelt's own rewards float by first

// Starts a request about a single piece. It fits any message with a single equipid field, and the
// caller sets the remaining fields before sending.
template <class Request>
Request about(PieceId id) {
  Request request;
  request.set_equipid(wireId(id));
  return request;
}

// The counterpart for messages whose equipid is a repeated field. An empty span gives a message
// without ids, which the callers still send.
template <class Request>
Request aboutAll(std::span<const PieceId> ids) {
  Request request;
  for (const PieceId id : ids) request.add_equipid(wireId(id));
  return request;
}

}  // namespace

void dressEquip(Game& game, PieceId id, int64_t roleId, int type) {
  auto request = about<ZQEquipDress>(id);
  // The message takes 32 bits where the client holds 64, so a role id has to fit into the smaller
  // type.
  request.set_roleid(static_cast<int32_t>(roleId));
  request.set_type(type);
  common::sendPacket(game, ZQ_pb::EQUIP_DRESS_C, request);
}

void sellEquip(Game& game, PieceId id) { common::sendPacket(game, ZQ_pb::EQUIP_SELL_C, about<ZQEquipSell>(id)); }

void sellEquipsWithQuality(Game& game, int quality) {
  // Shares the opcode of the single sale. The quality is set and the piece id left out, which is
  // what tells the two apart.
  ZQEquipSell request;
  request.set_quality(quality);
  common::sendPacket(game, ZQ_pb::EQUIP_SELL_C, request);
}

void expandPackage(Game& game) { common::sendVersion(game, ZQ_pb::EQUIP_BAG_EXTEND_C, Wait::no); }

void enhanceEquip(Game& game, PieceId id) {
  common::sendPacket(game, ZQ_pb::EQUIP_ENHANCE_C, about<ZQEquipEnhance>(id));
}

void baptizeEquip(Game& game, PieceId id) {
  common::sendPacket(game, ZQ_pb::EQUIP_BAPTIZE_C, about<ZQEquipBaptize>(id));
}

void SuperbaptizeEquip(Game& game, PieceId id, std::span<const int> lockedAttrIds) {
  auto request = about<ZQEquipSuperBaptize>(id);
  // Each locked attribute adds one entry; an empty span sends the request without locks.
  for (const int attrId : lockedAttrIds) request.add_lockattributetypes(attrId);
  common::sendPacket(game, ZQ_pb::EQUIP_SUPER_BAPTIZE_C, request, Wait::no);
}

void evolveEquip(Game& game, PieceId id) {
  common::sendPacket(game, ZQ_pb::EQUIP_EVOLUTION_C, about<ZQEquipEvolution>(id));
}

void punchEquip(Game& game, PieceId id, int pos) {
  auto request = about<ZQEquipPunch>(id);
  request.set_punchpos(pos);
  common::sendPacket(game, ZQ_pb::EQUIP_PUNCH_C, request);
}

void embedEquip(Game& game, PieceId id, int pos, int gemItemId) {
  auto request = about<ZQEquipStoneDress>(id);
  request.set_punchpos(pos);
  // The gem is named by its item id, not by the id of a stack in the bag.
  request.set_stoneid(gemItemId);
  common::sendPacket(game, ZQ_pb::EQUIP_STONE_DRESS_C, request);
}

void unloadGem(Game& game, PieceId id, int pos) {
  // This message calls the socket pos, where punching and embedding have punchpos.
  auto request = about<ZQEquipStoneUndress>(id);
  request.set_pos(pos);
  common::sendPacket(game, ZQ_pb::EQUIP_STONE_UNDRESS_C, request);
}

// Uses the single-socket request with the special position, so both ways of unloading share one
// opcode.
void unloadAllGem(Game& game, PieceId id) { unloadGem(game, id, kEverySocket); }

void swallowEquip(Game& game, PieceId id, std::span<const Fodder> fodder) {
  auto request = about<ZQEquipSwallow>(id);
  for (const Fodder& entry : fodder) {
    // Stones and pieces travel in separate lists, since their ids overlap. A stone is sent by item
    // id, once for each unit: three units of one stone add the same id three times, and the bag id
    // is not sent.
    if (const auto* stone = std::get_if<ExpStone>(&entry)) {
      request.add_swalloweditemid(stone->itemId);
    } else {
      request.add_swallowedequipid(wireId(std::get<PieceId>(entry)));
    }
  }
  common::sendPacket(game, ZQ_pb::EQUIP_SWALLOW_C, request);
}

void extendEquip(Game& game, PieceId source, PieceId target) {
  // The direction matters: the source goes into the plain id field and the target into the
  // extended one.
  auto request = about<ZQEquipExtend>(source);
  request.set_extendedequipid(wireId(target));
  common::sendPacket(game, ZQ_pb::EQUIP_EXTEND_C, request);
}

void compoundEquip(Game& game, PieceId from, PieceId to) {
  // Here both pieces have named fields of their own, so the shared template doesn't fit.
  ZQEquipCompound request;
  request.set_fromequipid(wireId(from));
  request.set_toequipid(wireId(to));
  common::sendPacket(game, ZQ_pb::EQUIP_COMPOUND_C, request);
}

void smeltEquip(Game& game, std::span<const PieceId> ids) {
  common::sendPacket(game, ZQ_pb::EQUIP_SMELT_C, aboutAll<ZQEquipSmelt>(ids));
}

void decomposeEquip(Game& game, std::span<const PieceId> ids) {
  common::sendPacket(game, ZQ_pb::EQUIP_DECOMPOSE_C, aboutAll<ZQEquipDecompose>(ids));
}

void getSmeltEquipInfo(Game& game) { common::sendVersion(game, ZQ_pb::EQUIP_SMELT_INFO_C, Wait::yes); }
void buildEquip(Game& game) { common::sendVersion(game, ZQ_pb::EQUIP_SMELT_CREATE_C, Wait::yes); }
void refreshEquipBulding(Game& game) { common::sendVersion(game, ZQ_pb::EQUIP_SMELT_REFRESH_C, Wait::no); }

void buildGodlyEquip(Game& game, int cfgId) {
  ZQEquipSpecialCreate request;
  request.set_cfgid(cfgId);
  common::sendPacket(game, ZQ_pb::EQUIP_SPECIAL_CREATE_C, request);
}

void syncSMeltInfo(Game& game, const ZQEquipSmeltInfoRet& info) { game.use<UserInfo>().setSmeltInfo(info); }

void equipSmelted(Game& game, const ZQEquipSmeltRet& result) {
  // Only a smelt that took gems out of their sockets is worth a message.
  if (result.gemundress() != 1) return;
  // The lambda runs after the delay and holds the game by reference, so the game must still exist
  // by then.
  const auto notify = [&game] { MessageBoxPage::Msg_Box_Lan(game, "@GemAutoUnloaded"); };
  game.host().mainFrame().getMsgNodeForScript().runAction(
      Action::sequence({Action::delay(kGemNoticeDelay), Action::call(notify)}));
}

void syncEquipInfoFromMsg(Game& game, const Equip_pb::ZQEquipInfoSync& sync) {
  UserEquipManager& equips = game.use<UserEquipManager>();
  if (!equips.hasInited()) return;
  // Records are applied in message order, so of two with the same id the later one stays.
  for (const auto& record : sync.equipinfos()) equips.syncOneEquipInfo(record);
}

// An id that the store doesn't hold is ignored there, so a repeated delete does no harm.
void deleteEquip(Game& game, PieceId id) { game.use<UserEquipManager>().deleteEquip(id); }

}  // namespace EquipOprHelper
