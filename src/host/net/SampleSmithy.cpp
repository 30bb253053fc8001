/*
 * Keeps pieces of equipment and the roles that wear them, as outgoing packets described them, and
 * applies the requested operations to these copies. review must see a piece before work can change
 * it. work picks the operation by opcode; the operation alters the stored record and queues syncs,
 * which work hands over at its end. The stored piece is the source, and what a role wears is a
 * summary rebuilt from it after each change.
 */
#include "host/net/SampleSmithy.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "protobuf/Const_pb.h"
#include "protobuf/ZQ_pb.h"

namespace {

using Equip_pb::EquipInfo;
using Player_pb::RoleEquip;
using AttrIds = google::protobuf::RepeatedField<std::int64_t>;

// The type of a dress request that takes a piece off; any other value puts it on.
constexpr int kTakeOff = 2;
constexpr std::int64_t kLastStar = 15;
// Ids count up from here. A known piece with the same id would be overwritten.
constexpr std::int64_t kFirstForgedId = 2201;
constexpr double kScorePerEnhancement = 15;
constexpr double kEvolutionGain = 1.1;

// The sample catalogue's ids end in two digits for the part and one for the grade (see docs/WORLD.md).
std::int64_t partOf(const EquipInfo& piece) { return piece.equipid() / 10 % 100; }

void describe(RoleEquip& worn, const EquipInfo& piece) {
  // An equipid of 20123 gives 2012 without its last digit, and so part 12.
  worn.set_part(partOf(piece));
  // The two messages name ids differently: the worn entry's equipid is the piece's own id, and its
  // equipitemid is the catalogue's.
  worn.set_equipid(piece.id());
  worn.set_equipitemid(piece.equipid());
  worn.set_strength(piece.strength());
  *worn.mutable_geminfo() = piece.geminfos();
}

void enhance(EquipInfo& piece) {
  piece.set_strength(piece.strength() + 1);
  piece.set_score(piece.score() + kScorePerEnhancement);
}

// Each unlocked attribute takes the points of the next.
void refine(EquipInfo& piece, const AttrIds& locked = {}) {
  Attribute_pb::Attr* previous = nullptr;
  for (Equip_pb::EquipAttr& entry : *piece.mutable_attrinfos()) {
    Attribute_pb::Attr& attribute = *entry.mutable_attrdata();
    // Locked and primary entries are skipped without becoming `previous`, so points move past
    // them.
    if (entry.attrgrade() != Const_pb::SECONDARY_ATTR || std::ranges::count(locked, attribute.attrid()) > 0) continue;
    // Swapping along the list moves the first value to the end: 5, 8, 3 becomes 8, 5, 3 and then
    // 8, 3, 5. The sum stays the same, and fewer than two free entries change nothing.
    if (previous) {
      const int points = previous->attrvalue();
      previous->set_attrvalue(attribute.attrvalue());
      attribute.set_attrvalue(points);
    }
    previous = &attribute;
  }
}

// A `pos` below 0 means every punched socket.
void setSocket(EquipInfo& piece, std::int64_t pos, std::int64_t gemItemId) {
  // A position above 0 that has no socket yet gets one, so the loop below finds it. Positions of 0
  // and below add nothing.
  if (pos > 0 && std::ranges::count(piece.geminfos(), pos, &Equip_pb::GemInfo::pos) == 0) {
    piece.add_geminfos()->set_pos(static_cast<int>(pos));
  }
  for (Equip_pb::GemInfo& socket : *piece.mutable_geminfos()) {
    // A gem id of 0 empties the socket; punching and undressing both pass it.
    if (pos < 0 || socket.pos() == pos) socket.set_gemitemid(static_cast<int>(gemItemId));
  }
}

// Each godly attribute that the piece has gains a star by itself: 14 becomes 15, and 15 stays.
void addStar(EquipInfo& piece) {
  if (piece.godlyattrid() > 0) piece.set_starlevel(std::min(piece.starlevel() + 1, kLastStar));
  if (piece.godlyattrid2() > 0) piece.set_starlevel2(std::min(piece.starlevel2() + 1, kLastStar));
}

// The next catalogue id is the next grade of the same part as long as the last digit is below 9.
// The score is rounded down: 105 becomes 115.
void evolve(EquipInfo& piece) {
  piece.set_equipid(piece.equipid() + 1);
  piece.set_score(std::floor(piece.score() * kEvolutionGain));
}

void dropGodly(EquipInfo& piece) {
  piece.clear_godlyattrid();
  piece.clear_starlevel();
  piece.clear_starexp();
  piece.clear_godlyattrid2();
  piece.clear_starlevel2();
  piece.clear_starexp2();
}

// Attribute, stars and experience move together. Where the giver has no attribute, the taker keeps
// its own.
void addGodly(EquipInfo& piece, const EquipInfo& giver) {
  if (giver.godlyattrid() > 0) {
    piece.set_godlyattrid(giver.godlyattrid());
    piece.set_starlevel(giver.starlevel());
    piece.set_starexp(giver.starexp());
  }
  if (giver.godlyattrid2() > 0) {
    piece.set_godlyattrid2(giver.godlyattrid2());
    piece.set_starlevel2(giver.starlevel2());
    piece.set_starexp2(giver.starexp2());
  }
}

}  // namespace

void SampleSmithy::review(int opcode, protocol::Message& body) {
  const Packet packet{opcode, &body};
  if (opcode == ZQ_pb::EQUIP_INFO_SYNC_S) {
    for (const Piece& piece : packet.as(ZQ_pb::EQUIP_INFO_SYNC_S).equipinfos()) pieces_[piece.id()] = piece;
  } else if (opcode == ZQ_pb::EQUIP_SMELT_INFO_S) {
    // The latest offer replaces the one before and waits for forge.
    offer_ = packet.as(ZQ_pb::EQUIP_SMELT_INFO_S);
  } else if (opcode == ZQ_pb::ROLE_INFO_SYNC_S) {
    for (Player_pb::RoleInfo& role : *static_cast<Player_pb::ZQRoleInfoSync&>(body).mutable_roleinfos()) {
      const auto known = roles_.find(role.roleid());
      // Changes the packet itself before it leaves, so that the receiver doesn't get outdated
      // equipment. A role seen for the first time keeps what the packet says; the other fields
      // come from the packet in either case.
      if (known != roles_.end()) *role.mutable_equips() = known->second.equips();
      roles_[role.roleid()] = role;
    }
  }
}

std::vector<LinkEvent> SampleSmithy::work(const Packet& request) {
  // The action is instantiated for each opcode's own message type, and runs if the request has
  // that opcode.
  const auto on = [&](auto opcode, auto action) {
    if (request.opcode == opcode) action(request.as(opcode));
  };
  // An operation on the one piece that the request names.
  const auto onPiece = [&](auto opcode, auto apply) {
    on(opcode, [&](const auto& asked) { change(asked.equipid(), [&](Piece& piece) { apply(piece, asked); }); });
  };

  using namespace ZQ_pb;
  onPiece(EQUIP_ENHANCE_C, [](Piece& piece, auto&) { enhance(piece); });
  onPiece(EQUIP_BAPTIZE_C, [](Piece& piece, auto&) { refine(piece); });
  onPiece(EQUIP_SUPER_BAPTIZE_C, [](Piece& piece, auto& asked) { refine(piece, asked.lockattributetypes()); });
  onPiece(EQUIP_PUNCH_C, [](Piece& piece, auto& asked) { setSocket(piece, asked.punchpos(), 0); });
  onPiece(EQUIP_STONE_DRESS_C, [](Piece& piece, auto& asked) { setSocket(piece, asked.punchpos(), asked.stoneid()); });
  onPiece(EQUIP_STONE_UNDRESS_C, [](Piece& piece, auto& asked) { setSocket(piece, asked.pos(), 0); });
  onPiece(EQUIP_SWALLOW_C, [](Piece& piece, auto&) { addStar(piece); });
  onPiece(EQUIP_EVOLUTION_C, [](Piece& piece, auto&) { evolve(piece); });
  // The first id gives and the second takes, here and in the next line.
  on(EQUIP_EXTEND_C, [this](auto& asked) { passGodly(asked.equipid(), asked.extendedequipid()); });
  on(EQUIP_COMPOUND_C, [this](auto& asked) { passGodly(asked.fromequipid(), asked.toequipid()); });
  on(EQUIP_DRESS_C, [this](auto& asked) { dress(asked); });
  on(EQUIP_SMELT_CREATE_C, [this](auto&) { forge(); });
  // Leaves the queue empty, so the next request doesn't send these syncs again.
  return std::exchange(syncs_, {});
}

// The way for an operation to alter a known piece: apply it, send the whole piece, then update and
// send each role that wears it. An unknown id has no effect and sends nothing.
void SampleSmithy::change(std::int64_t id, const Change& apply) {
  const auto found = pieces_.find(id);
  if (found == pieces_.end()) return;
  Piece& piece = found->second;
  apply(piece);
  Equip_pb::ZQEquipInfoSync sync;
  *sync.add_equipinfos() = piece;
  send(ZQ_pb::EQUIP_INFO_SYNC_S, sync);

  for (auto& [roleId, role] : roles_) {
    const auto worn = std::ranges::find(*role.mutable_equips(), id, &RoleEquip::equipid);
    if (worn == role.mutable_equips()->end()) continue;
    describe(*worn, piece);
    sendRole(role);
  }
}

void SampleSmithy::passGodly(std::int64_t fromId, std::int64_t toId) {
  // Both are checked first, so that an unknown one doesn't leave the other half changed.
  if (!pieces_.contains(fromId) || !pieces_.contains(toId)) return;
  // The taker comes first, because dropGodly wipes what it copies.
  change(toId, [&](Piece& taker) { addGodly(taker, pieces_.at(fromId)); });
  change(fromId, dropGodly);
}

// Which piece comes off is known only here, so the reply is made here too.
void SampleSmithy::dress(const EquipOpr_pb::ZQEquipDress& request) {
  // The reply goes out even for an unknown role or piece, and then names just the role.
  EquipOpr_pb::ZQEquipDressRet reply;
  reply.set_roleid(request.roleid());
  if (roles_.contains(request.roleid()) && pieces_.contains(request.equipid())) {
    Player_pb::RoleInfo& role = roles_.at(request.roleid());
    const Piece& piece = pieces_.at(request.equipid());
    auto& equips = *role.mutable_equips();
    // A part holds one piece, so whatever is worn there comes off in both cases, even if it isn't
    // the piece that was named.
    if (const auto worn = std::ranges::find(equips, partOf(piece), &RoleEquip::part); worn != equips.end()) {
      reply.set_offequipid(worn->equipid());
      equips.erase(worn);
    }
    if (request.type() != kTakeOff) {
      reply.set_onequipid(piece.id());
      describe(*equips.Add(), piece);
    }
    // Queued before the reply, so the role is up to date when the reply arrives.
    sendRole(role);
  }
  send(ZQ_pb::EQUIP_DRESS_S, reply);
}

void SampleSmithy::forge() {
  if (offer_.has_equipinfo()) {
    // The first piece gets 2201, the next 2202. The offer is kept, so it can be forged again under
    // a new id.
    const std::int64_t id = kFirstForgedId + forgedCount_++;
    pieces_[id] = offer_.equipinfo();
    // The copy still has the offer's id. It must match its key, since worn pieces are looked up by
    // it.
    change(id, [id](Piece& piece) { piece.set_id(id); });
  } else if (offer_.has_iteminfo()) {
    // Items are passed on without being remembered.
    Item_pb::ZQItemInfoSync sync;
    *sync.add_iteminfos() = offer_.iteminfo();
    send(ZQ_pb::ITEM_INFO_SYNC_S, sync);
  }
}

void SampleSmithy::sendRole(const Player_pb::RoleInfo& role) {
  Player_pb::ZQRoleInfoSync sync;
  *sync.add_roleinfos() = role;
  send(ZQ_pb::ROLE_INFO_SYNC_S, sync);
}

void SampleSmithy::send(int opcode, const protocol::Message& body) {
  // Encodes at once, so later changes to the record don't reach a sync that is already queued.
  syncs_.push_back({LinkEvent::Kind::Packet, opcode, protocol::encodePartial(body)});
}
