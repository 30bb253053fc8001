/*
 * Builds synthetic loads for the benchmarks, an equipment sync and a world chat push, as
 * serialised bytes. Those bytes go back in through the client's packet handler, so a benchmark can
 * prepare a load first and time only its delivery.
 */
#include "BenchClient.h"

#include "app/DefaultContent.h"
#include "host/net/PacketManager.h"
#include "host/net/ServerDateManager.h"
#include "protobuf/Chat.pb.h"
#include "protobuf/Const_pb.h"
#include "protobuf/Equip.pb.h"

namespace {
constexpr int64_t kFirstNewPiece = 1'000'000;
}

// The Client base is complete before driver_ is built, so host() and pageNames() can be called
// here.
BenchClient::BenchClient() : Client({.content = defaultContentFolder()}), driver_(host(), pageNames()) {
  host().packets().setRecording(false);
}

void BenchClient::receive(int opcode, std::string_view bytes) { host().packets().receive(opcode, bytes); }

std::string BenchClient::newPieces(int count) {
  const ServerDateManager& owned = host().serverData();
  Equip_pb::ZQEquipInfoSync sync;
  for (int i = 0; i < count; ++i) {
    // The owned piece is copied into the new entry before the reference binds, so set_id below
    // changes only the copy. The index wraps: with 3 owned pieces, i = 4 copies index 1. The hero
    // must own at least one piece, or the modulo divides by zero.
    auto& piece = *sync.add_equipinfos() = *owned.getEquipInfoByIndexForScript(i % owned.getEquipInfoTotalSize());
    piece.set_id(kFirstNewPiece + i);
  }
  // The partial form doesn't insist on required fields, which a copied piece may lack.
  return sync.SerializePartialAsString();
}

std::string BenchClient::chatLines(int count) {
  Chat_pb::ZQPushChat push;
  for (int i = 0; i < count; ++i) {
    auto& line = *push.add_chatmsg();
    line.set_type(Const_pb::CHAT_WORLD);
    // Each line gets a sender of its own: 500, 501 and so on.
    line.set_playerid(500 + i);
    line.set_name("Wanderer");
    line.set_level(40);
    line.set_roleitemid(1);
    line.set_chatmsg("Does anyone want to try the dungeon after the next boss?");
  }
  return push.SerializeAsString();
}
