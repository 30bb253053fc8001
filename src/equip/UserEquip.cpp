/*
 * Converts the two kinds of wire record into the plain piece value and answers questions about its
 * gems and godly attributes. Numbers are bounded and gem lists become a fixed array of sockets on
 * the way in, so the questions can rely on both. They need nothing but the value itself and
 * configured constants.
 */
#include "equip/UserEquip.h"

#include <algorithm>
#include <limits>

#include "config/GameConfig.h"
#include "protobuf/Equip.pb.h"
#include "protobuf/Player.pb.h"
#include "runtime/Common.h"

namespace {

// The wire's 64 bits, kept so far inside an int that the next level can't overflow.
int narrow(int64_t number) {
  // 5,000,000,000 becomes 2,147,483,646, which still leaves room for adding one; anything below
  // zero becomes -1.
  return static_cast<int>(std::clamp<int64_t>(number, -1, std::numeric_limits<int>::max() - 1));
}

GemSockets socketsOf(const google::protobuf::RepeatedPtrField<Equip_pb::GemInfo>& gemInfos) {
  GemSockets sockets;
  for (const auto& gem : gemInfos) {
    // An id of 0 is a punched, empty socket. A missing or negative id leaves the socket without a
    // value, which means unpunched.
    const bool punched = gem.has_gemitemid() && gem.gemitemid() >= 0;
    // Position 3 lands in index 2; positions outside 1 to 4 are dropped before they can index past
    // the array.
    if (punched && gem.pos() >= 1 && gem.pos() <= kGemSocketCount) sockets[gem.pos() - 1] = gem.gemitemid();
  }
  return sockets;
}

}  // namespace

UserEquip UserEquip::from(const Equip_pb::EquipInfo& record) {
  UserEquip piece{
      .id = PieceId{record.id()},
      .equipId = narrow(record.equipid()),
      .strength = narrow(record.strength()),
      .score = common::floorToInt(record.score()),
      .firstGodly = {narrow(record.godlyattrid()), narrow(record.starlevel()), record.starexp()},
      .secondGodly = {narrow(record.godlyattrid2()), narrow(record.starlevel2()), record.starexp2()},
      .gems = socketsOf(record.geminfos()),
  };
  for (const auto& attribute : record.attrinfos()) {
    piece.attributes.push_back(
        {attribute.attrgrade(), attribute.attrdata().attrid(), attribute.attrdata().attrvalue()});
  }
  return piece;
}

UserEquip UserEquip::from(const Player_pb::RoleEquip& worn) {
  return {.id = PieceId{worn.equipid()},
          .equipId = narrow(worn.equipitemid()),
          .strength = narrow(worn.strength()),
          .gems = socketsOf(worn.geminfo())};
}

bool UserEquip::hasGem() const {
  // An optional without a value compares less than any number, so unpunched and empty sockets both
  // fail this test.
  return std::ranges::any_of(gems, [](std::optional<int> socket) { return socket > 0; });
}

bool UserEquip::hasSocket() const { return std::ranges::any_of(gems, &std::optional<int>::has_value); }

bool UserEquip::canGrow(GodlyPos pos) const {
  return godly(pos) && godly(pos).star < GameConfig::LevelLimit::GodlyLevelMax;
}

bool UserEquip::isSwallowable(const UserEquip& eater) const {
  // Each attribute of this piece must find one that can still grow. If the eater's first is at its
  // last star, only pieces without a first attribute pass.
  return std::ranges::all_of(kGodlyPositions, [&](GodlyPos pos) { return !godly(pos) || eater.canGrow(pos); });
}

std::optional<GodlyPos> UserEquip::canCompound() const {
  // Having both or neither leaves no single gap to fill.
  if (static_cast<bool>(firstGodly) == static_cast<bool>(secondGodly)) return std::nullopt;
  return firstGodly ? GodlyPos::second : GodlyPos::first;
}

std::string UserEquip::getGodlyAni() const {
  // This also catches a piece without any godly attribute, so ask isGodly first where that
  // matters.
  if (!secondGodly) return GameConfig::GodlyEquipAni::First;
  return firstGodly ? GameConfig::GodlyEquipAni::Double : GameConfig::GodlyEquipAni::Second;
}
